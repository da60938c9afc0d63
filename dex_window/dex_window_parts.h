// The parts of the Pokédex window in the order they are asked (see dex_window_part.h): the
// list owns them, hands each the journal and the host, and offers them what the window gets.
#pragma once

#include "dex_window/dex_window_part.h"

#include <memory>
#include <utility>
#include <vector>

class dex_window_parts {
public:
    explicit dex_window_parts(dex_window_state& state) : m_state(state) {}

    // Makes a part at the end of the list and answers it.
    template <class T, class... A>
    T& add(A&&... args) {
        auto part = std::make_unique<T>(std::forward<A>(args)...);
        T& made = *part;
        part->set_journal(m_journal);
        part->set_host(m_host);
        m_parts.push_back(std::move(part));
        return made;
    }
    // For the parts made from now on.
    void set_journal(dex_journal* journal) { m_journal = journal; }
    void set_host(dex_window_host* host) { m_host = host; }

    // The first part that is a T, or null (the window's accessors for tests and tools).
    template <class T>
    T* find() const {
        for (const auto& part : m_parts)
            if (auto* t = dynamic_cast<T*>(part.get()))
                return t;
        return nullptr;
    }

    void build();
    // Fills every part for record p of the Pokémon table, unless the page shows p already.
    void show_pokemon(int p);
    void tab_shown(int tab);
    void list_changed();
    // The first part's claim, in the list's order; false when no part claims it.
    bool offer_notify(const char* from, int msg, int a, int x, int y, void* ptr, tw_result& answer);
    bool offer_menu(int msg, int kind, int id, void* ptr, tw_result& answer);
    bool offer_key(int key);
    bool offer_char(unsigned character);
    bool offer_wheel(int steps);
    void before_pointer_move();
    void after_pointer_move();
    bool copy_text(std::string& text) const;

private:
    // The first part for which `ask` answers true; false when none does.
    template <class Ask>
    bool first_claim(Ask ask) const {
        for (const auto& part : m_parts)
            if (ask(*part))
                return true;
        return false;
    }
    template <class Tell>
    void tell_all(Tell tell) const {
        for (const auto& part : m_parts)
            tell(*part);
    }

    dex_window_state& m_state;
    std::vector<std::unique_ptr<dex_window_part>> m_parts;
    dex_journal* m_journal = nullptr;
    dex_window_host* m_host = nullptr;
};
