// A stack of plain objects made in advance, so that path finding and status effects allocate nothing during a battle.
// It never grows: taking from an empty pool throws.
#pragma once

#include "base/data/Shared.h"
#include "base/text/Format.h"

namespace Entity {

template <class T>
class Pool {
public:
    virtual ~Pool() = default;

    virtual void Init(int size) {
        items.assign(size, nullptr);
        for (Shared<T>& item : items)
            item = MakeShared<T>();
    }

    Shared<T> PopItem() {
        if (items.empty()) Fail("a pool has run out of objects");
        Shared<T> item = std::move(items.back());
        items.pop_back();
        return item;
    }

    void PushItem(Shared<T> item) { items.push_back(std::move(item)); }
    int GetCount() const { return int(items.size()); }

private:
    std::vector<Shared<T>> items;
};

} // namespace Entity
