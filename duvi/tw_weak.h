// Weak handles to windows that a handler may destroy while it runs: a menu deletes itself
// after a choice or a press outside it, an owner closes a window from one of its keys. Such a
// window keeps a `tw_lifetime` and ends it first thing in its destructor; a `tw_weak` taken
// from it reads null from then on. Code that calls out asks its own handle before it touches
// the window again, and an owner that keeps a pointer asks before it uses or deletes it.
#pragma once

#include <memory>

class tw_lifetime {
public:
    tw_lifetime() = default;
    tw_lifetime(const tw_lifetime&) = delete;
    tw_lifetime& operator=(const tw_lifetime&) = delete;

    // Every handle reads null from now on (also done by destruction).
    void end() { m_token.reset(); }

private:
    template <class T>
    friend class tw_weak;
    std::shared_ptr<char> m_token = std::make_shared<char>();
};

// A handle to a window of type T, which offers its lifetime as `lifetime()`. Copies are
// cheap and never keep the window alive.
template <class T>
class tw_weak {
public:
    tw_weak() = default;
    explicit tw_weak(T* window) : m_window(window) {
        if (window)
            m_token = window->lifetime().m_token;
    }

    // The window, or null once it is gone (or for an empty handle).
    T* get() const { return m_token.expired() ? nullptr : m_window; }
    explicit operator bool() const { return !m_token.expired(); }
    void reset() {
        m_window = nullptr;
        m_token.reset();
    }

private:
    T* m_window = nullptr;
    std::weak_ptr<char> m_token;
};
