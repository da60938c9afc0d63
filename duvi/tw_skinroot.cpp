// The caption of a skinned window follows its template title.
#include "duvi/tw_skinroot.h"

void tw_skinroot::set_title(const char* text) {
    if (m_parent)
        m_parent->set_title(text);
}
