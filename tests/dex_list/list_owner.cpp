// The stand-in list owner.
#include "tests/dex_list/list_owner.h"

#include <cstdio>

// A text answer is a pointer into m_answer, so it holds until the next question that returns text.
tw_result list_owner::on_control_notify(const char*, int msg, int a, int x, int y, void*) {
    switch (msg) {
    case NOTIFY_TYPE_GETSELECTED:
        return selected;
    case NOTIFY_TYPE_GETCAPTION: {
        auto found = captions.find(x);
        if (found == captions.end())
            return -2;
        m_answer = found->second;
        return reinterpret_cast<tw_result>(m_answer.c_str());
    }
    case NOTIFY_TYPE_GETITEM:
        // Written down before the range check, so questions about rows outside the table are
        // recorded too.
        items_asked.push_back(std::to_string(a) + "," + std::to_string(x) + "," + std::to_string(y));
        if (y < 0 || y >= rows)
            return 0;
        m_answer = cell(x, y);
        return reinterpret_cast<tw_result>(m_answer.c_str());
    case NOTIFY_TYPE_GETHILITED:
        hilite_rows_asked.push_back(y);
        return hilited;
    default: {
        char line[96];
        std::snprintf(line, sizeof line, "%d %d,%d,%d", msg, a, x, y);
        log.emplace_back(line);
        // The same answer as for a caption that is not in the map: this owner has nothing to say.
        return -2;
    }
    }
}
