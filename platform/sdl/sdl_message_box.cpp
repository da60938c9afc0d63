// SDL's message box, made to end with the program on a termination signal.
#include "platform/sdl/sdl_message_box.h"

#include "platform/sdl/sdl_library.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// SDL shows a message box through a child process (zenity, or a forked copy of the program
// that draws its own X11 box) and waits for it, with the termination signals' handlers
// restarting the wait. While a box is shown, SIGINT and SIGTERM are noted here instead, and
// a watcher thread ends the box's processes, so that the wait returns and the program goes
// on to its own end.
volatile std::sig_atomic_t box_signal = 0;  // the termination signal that came, 0 for none
std::atomic<bool> box_shown{false};
pid_t box_parent = 0;

void note_box_signal(int number) { box_signal = number; }

// Runs in every child forked while a box is shown. A forked copy inherits the handlers that
// only note the signal: the defaults end it again. And it goes when the program is killed
// outright, instead of staying on the screen.
void box_child_defaults() {
    if (!box_shown.load())
        return;
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    sigaction(SIGINT, &defaults, nullptr);
    sigaction(SIGTERM, &defaults, nullptr);
#ifdef __linux__
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != box_parent)
        _exit(1);
#endif
}

// Kills every child process of the program: while a box is shown, those are the box's own
// (the program starts no other).
void end_box_processes() {
    DIR* processes = opendir("/proc");
    if (!processes)
        return;
    const pid_t self = getpid();
    while (const dirent* entry = readdir(processes)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        std::FILE* stat = std::fopen(path, "r");
        if (!stat)
            continue;
        char line[512] = "";
        const bool read = std::fgets(line, sizeof line, stat) != nullptr;
        std::fclose(stat);
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const char* after_name = read ? std::strrchr(line, ')') : nullptr;
        char state = 0;
        long parent = 0;
        if (after_name && std::sscanf(after_name + 1, " %c %ld", &state, &parent) == 2 && parent == self)
            kill(static_cast<pid_t>(pid), SIGKILL);
    }
    closedir(processes);
}

}  // namespace

bool show_message_box_ending_on_signals(Uint32 flags, const std::string& caption, const std::string& text) {
    static std::once_flag fork_hook;
    std::call_once(fork_hook, [] { pthread_atfork(nullptr, nullptr, box_child_defaults); });
    struct sigaction noting {}, old_interrupt {}, old_terminate {};
    noting.sa_handler = note_box_signal;
    sigemptyset(&noting.sa_mask);
    box_signal = 0;
    box_parent = getpid();
    box_shown = true;
    sigaction(SIGINT, &noting, &old_interrupt);
    sigaction(SIGTERM, &noting, &old_terminate);

    std::mutex lock;
    std::condition_variable answered;
    bool done = false;
    std::thread watcher([&] {
        std::unique_lock<std::mutex> held(lock);
        while (!done) {
            answered.wait_for(held, std::chrono::milliseconds(50));
            if (box_signal != 0)
                end_box_processes();
        }
    });
    const int result = SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr);
    {
        std::lock_guard<std::mutex> held(lock);
        done = true;
    }
    answered.notify_one();
    watcher.join();

    box_shown = false;
    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGTERM, &old_terminate, nullptr);
    const int stop = box_signal;
    if (stop != 0) {
        // The signal asks the program to end as it would have without the box: through its
        // own end, with that end's exit code. Re-raised, it could meet a handler that ends
        // the process by the signal; as SDL's quit request, the windows close as they do on
        // the signal outside a box, and after the last box nothing waits for it any more.
        SDL_Event quit {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return true;
    }
    return result == 0;
}
