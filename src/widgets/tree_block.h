#pragma once
// One heap block for the nodes of a cloned tree. A pool clones a layout once per owned object
// (thousands at a large account's login) and frees those trees again at teardown: made one by one,
// every node would be an allocation of its own, scattered over the heap, and freeing them a
// walk over cold memory. A clone counts the nodes it will make, takes one block for all of
// them and places each node (with its shared count) in the next slot; a slot's release only
// counts down, and the block goes back to the heap when its last node is gone.
//
// A node that outlives its tree (kept by a pool after its parent died, or only its weak handles
// left) keeps the whole block until it goes too: memory is held longer, never lost.
#include <cstddef>
#include <new>

namespace host::widget_detail {

class TreeBlock {
public:
    // A block with room for `nodes` slots of `slotBytes`; freed with its last slot.
    static TreeBlock* make(std::size_t nodes, std::size_t slotBytes);

    // The next free slot for `bytes` (aligned as the heap aligns); the heap when the block is
    // full or the size is not its slots' (a node type the block was not made for).
    void* take(std::size_t bytes);
    // Gives back what `take` handed out.
    void give(void* p);

    // What the last allocation without a block asked for: how a slot is measured.
    static inline std::size_t probed = 0;

private:
    TreeBlock(std::size_t nodes, std::size_t slotBytes) : capacity_(nodes), slot_(slotBytes) {}
    [[nodiscard]] unsigned char* slots();

    std::size_t capacity_;
    std::size_t slot_;
    std::size_t used_ = 0;
    std::size_t live_ = 0;
};

// The allocator a cloned tree's nodes are made with. Without a block (the probe that measures a
// slot) it is the plain heap and notes the size asked for.
template <class T>
class TreeAllocator {
public:
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a slot is aligned as the heap aligns");
    explicit TreeAllocator(TreeBlock* block) : block_(block) {}
    template <class U>
    TreeAllocator(const TreeAllocator<U>& o) : block_(o.block_) {}  // NOLINT: rebinding

    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        if (block_ != nullptr) return static_cast<T*>(block_->take(bytes));
        TreeBlock::probed = bytes;
        return static_cast<T*>(::operator new(bytes));
    }
    void deallocate(T* p, std::size_t /*n*/) {
        if (block_ == nullptr) return ::operator delete(p);
        block_->give(p);
    }
    template <class U>
    bool operator==(const TreeAllocator<U>& o) const {
        return block_ == o.block_;
    }

private:
    template <class U>
    friend class TreeAllocator;
    TreeBlock* block_;
};

}  // namespace host::widget_detail
