#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

// A sequence that grows a block at a time: nothing is copied as it grows,
// a big one holds little more than its items, and a block is taken from
// the system far less often than a deque's.

namespace review {

template <typename T, size_t BlockItems = size_t(1) << 15>
class Blocks {
public:
    Blocks() = default;
    Blocks(std::initializer_list<T> Items) {
        for (const T &each : Items) {
            push_back(each);
        }
    }

    size_t size() const { return count; }
    const T &operator[](size_t Index) const {
        return blocks[Index / BlockItems][Index % BlockItems];
    }
    const T &back() const { return (*this)[count - 1]; }

    void push_back(const T &Item) {
        if (count == blocks.size() * BlockItems) {
            // Left unset: only what is written is ever touched.
            blocks.emplace_back(new T[BlockItems]);
        }
        blocks[count / BlockItems][count % BlockItems] = Item;
        ++count;
    }

private:
    std::vector<std::unique_ptr<T[]>> blocks;
    size_t count = 0;
};

}  // namespace review
