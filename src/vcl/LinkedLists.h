#pragma once
// The lists in which a component keeps the components linked to it (not owned): each one
// is listed once, and is taken off when its link ends or it goes.

#include <algorithm>
#include <vector>

// Lists the item unless it is listed already.
template <class T>
void AddLink(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Takes the item off the list. A list of a derived class takes an item given as its base,
// as a control's destructor gives itself.
template <class T, class Item>
void RemoveLink(std::vector<T*>& list, const Item* item) noexcept
{
    std::erase_if(list, [item](const T* listed) { return listed == item; });
}
