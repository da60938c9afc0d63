// Loading and starting the language module, and the callback that serves its requests.
#include "lang/language.h"

#include "archive/bad_file_registry.h"
#include "archive/pck_reader.h"
#include "base/output_channel.h"
#include "base/settings.h"
#include "lang/base_part.h"
#include "lang/language_choice.h"
#include "platform/platform.h"

#include <cinttypes>

namespace {

constexpr int severity = 3;

struct data_archive {
    bool open = false;
    int handle = -1;
};

data_archive& lang_archive() {
    static data_archive archive;
    return archive;
}

std::string& module_name() {
    static std::string name = std::string("lang") + the_platform().library_suffix();
    return name;
}

int open_lang_archive() {
    data_archive& archive = lang_archive();
    if (!archive.open) {
        archive.handle = pck_open(language_data_name().c_str(), PCK_MODE_DEFLATED, severity);
        archive.open = true;  // also with handle -1: the loader decides when to try again
    }
    return archive.handle;
}

// Failure of the BASE part: log, report, and let the next attempt open the archive again.
bool base_part_failure(const char* message, int sector, int problem) {
    output->print("%s", message);
    report_bad_file(language_data_name(), sector, severity, problem);
    lang_archive().open = false;
    return false;
}

template <typename Fn>
bool resolve(void* library, const char* name, Fn& slot) {
    slot = reinterpret_cast<Fn>(the_platform().find_symbol(library, name));
    if (slot)
        return true;
    output->print("%s not found in language DLL!\n", name);
    report_bad_file(module_name(), -1, severity, BAD_FILE_CORRUPT_DATA);
    return false;
}

bool resolve_exports(void* library, language& lang) {
    return resolve(library, "GetVersion", lang.get_version) && resolve(library, "Start", lang.start) &&
           resolve(library, "GetText", lang.get_text) && resolve(library, "FormatText", lang.format_text) &&
           resolve(library, "FormatInt", lang.format_int) && resolve(library, "FormatFloat", lang.format_float) &&
           resolve(library, "FormatPercent", lang.format_percent) && resolve(library, "GetType", lang.get_type) &&
           resolve(library, "GetAbility", lang.get_ability) && resolve(library, "GetColor", lang.get_color) &&
           resolve(library, "Del", lang.del);
}

}  // namespace

language& the_language() {
    static language lang;
    return lang;
}

const std::string& language_module_name() { return module_name(); }

bool start_language() {
    language& lang = the_language();
    if (lang.loaded)
        return true;  // the module is started once per run

    const language_choice& choice = current_language_choice();
    if (!choice.warning.empty())
        output->print("%s", choice.warning.c_str());
    DUVI_TRACE("--LANG: Reading the texts from %s.\n", choice.file.c_str());
    int handle = open_lang_archive();
    const std::string* base = pck_load_part(handle, 0, severity);
    if (!base) {
        // The reader has reported the archive already: as missing when it is not there, as
        // damaged when its header was bad (or it is no regular file) or its part 0 is. Adding
        // "not found" to a damaged archive would tell the user it is missing.
        const auto& records = bad_files().records();
        auto earlier = records.find(language_data_name());
        bool bad_header = handle < 0 && earlier != records.end() && !(earlier->second.problems & BAD_FILE_NOT_FOUND);
        int problem = handle >= 0 ? BAD_FILE_CORRUPT_DATA : bad_header ? BAD_FILE_CORRUPT_HEADER : BAD_FILE_NOT_FOUND;
        return base_part_failure("--LANG: Language PCK not found!\n", handle >= 0 ? 0 : -1, problem);
    }

    base_part_result parsed = read_base_part(*base);
    if (parsed.status == base_part_status::too_short)
        return base_part_failure("--LANG: Language PCK's BASE sector is corrupt [check 1]!\n", 0,
                                 BAD_FILE_CORRUPT_DATA);
    // A name that would reach outside the program folder counts as a damaged BASE part.
    if (parsed.status != base_part_status::ok)
        return base_part_failure("--LANG: Language PCK's BASE sector is corrupt [check 2]!\n", 0,
                                 BAD_FILE_CORRUPT_DATA);

    module_name() = parsed.name + the_platform().library_suffix();

    // A module that is there but damaged (cut short, no library) is never mapped: the user
    // is told to fetch it again as a damaged file, not as a missing one.
    bool damaged = false;
    void* library = load_program_library(module_name(), damaged);
    if (!library) {
        output->print("Language DLL not found!\n");
        report_bad_file(module_name(), -1, severity, damaged ? BAD_FILE_CORRUPT_DATA : BAD_FILE_NOT_FOUND);
        return false;
    }
    // The library stays loaded for the rest of the run, so its handle is not kept.
    if (!resolve_exports(library, lang))
        return false;

    lang.version = lang.get_version();
    output->print("The version of the language subsystem is %04X.%04X. ", lang.version >> 16,
                  lang.version & 0xFFFFu);
    // The address is printed at the full width of a pointer.
    output->print("Starting language subsystem with function adress %08" PRIXPTR ".\n",
                  reinterpret_cast<std::uintptr_t>(&language_callback));
    lang.start(&language_callback);
    lang.loaded = true;
    return true;
}

const std::string& language_data_name() { return current_language_choice().file; }

intptr_t language_callback(int op, intptr_t a, intptr_t b) {
    switch (op) {
    case LANG_OP_TEST:
        output->print("Language subsystem's test succeeded (%08X, %08X).\n", static_cast<unsigned>(a),
                      static_cast<unsigned>(b));
        return 1;
    case LANG_OP_SAY: {
        const char* text = reinterpret_cast<const char*>(a);
        output->print("Language subsystem says \"%s\".\n", text ? text : "");
        return 1;
    }
    case LANG_OP_DATA: {
        auto* length = reinterpret_cast<std::uint32_t*>(a);
        int part = static_cast<int>(b);
        DUVI_TRACE("Language subsystem requests datafile section %d.\n", part);
        const std::string* data = pck_load_part(open_lang_archive(), part, severity);
        if (!data) {
            report_bad_file(language_data_name(), part, severity, BAD_FILE_CORRUPT_DATA);
            if (length)
                *length = 0;
            return 0;
        }
        if (length)
            *length = static_cast<std::uint32_t>(data->size());
        return reinterpret_cast<intptr_t>(data->data());
    }
    case LANG_OP_CORRUPT:
        output->print("Language subsystem says the file's corrupt at section %d.\n", static_cast<int>(b));
        report_bad_file(language_data_name(), static_cast<int>(b), severity, BAD_FILE_CORRUPT_DATA);
        return 1;
    default:
        return 0;
    }
}

void reset_language() {
    the_language() = language{};
    module_name() = std::string("lang") + the_platform().library_suffix();
    lang_archive() = data_archive{};
    reset_language_choice();
}
