// Backend selection and the program-folder helpers shared by every backend.
#include "platform/platform.h"

#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

#include <cstdlib>
#include <cstring>

namespace {

std::unique_ptr<platform>& backend_slot() {
    static std::unique_ptr<platform> backend;
    return backend;
}

std::string& folder_override() {
    static std::string folder;
    return folder;
}

std::unique_ptr<platform> make_backend_from_environment() {
    const char* choice = std::getenv("DUVI_PLATFORM");
    if (choice && std::strcmp(choice, "headless") == 0)
        return std::make_unique<headless_platform>();
    return std::make_unique<sdl_platform>();
}

}  // namespace

platform& the_platform() {
    auto& slot = backend_slot();
    if (!slot)
        slot = make_backend_from_environment();
    return *slot;
}

std::unique_ptr<platform> set_platform(std::unique_ptr<platform> backend) {
    auto old = std::move(backend_slot());
    backend_slot() = std::move(backend);
    return old;
}

const std::string& program_folder() {
    if (!folder_override().empty())
        return folder_override();
    static const std::string folder = [] {
        std::string path = the_platform().executable_path();
        auto cut = path.rfind('\\');
        if (cut != std::string::npos)
            path.resize(cut);
        cut = path.rfind('/');
        if (cut != std::string::npos)
            path.resize(cut);
        return path;
    }();
    return folder;
}

void set_program_folder(const std::string& folder) {
    folder_override() = folder;
}

std::string program_path(const std::string& relative) {
    std::string path = program_folder();
    path += '/';
    for (char c : relative)
        path += (c == '\\') ? '/' : c;
    return path;
}
