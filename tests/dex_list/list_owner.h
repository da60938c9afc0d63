// A stand-in owner of a list view: answers the drawing questions from tables and writes down
// every other notification as "msg a,x,y".
#pragma once

#include "duvi/controlarray.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class list_owner : public controlarray {
public:
    tw_result on_control_notify(const char* from, int msg, int a, int x, int y, void* ptr) override;

    // The text of a cell by column id and list row; rows outside 0..rows - 1 have none.
    std::function<std::string(int id, int row)> cell = [](int id, int row) {
        return std::to_string(id) + ":" + std::to_string(row);
    };
    int rows = 100;
    int selected = -1;
    int hilited = 0;
    std::map<int, std::string> captions;  // by column id; none: the list keeps its own

    std::vector<std::string> log;            // notifications other than the questions
    std::vector<std::string> items_asked;    // "column,id,row" of every GETITEM
    std::vector<int> hilite_rows_asked;

private:
    std::string m_answer;
};
