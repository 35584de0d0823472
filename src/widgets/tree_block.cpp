#include "widgets/tree_block.h"

namespace host::widget_detail {

namespace {
constexpr std::size_t kAlign = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }
}  // namespace

TreeBlock* TreeBlock::make(std::size_t nodes, std::size_t slotBytes) {
    const std::size_t slot = roundUp(slotBytes);
    void* mem = ::operator new(roundUp(sizeof(TreeBlock)) + nodes * slot);
    return new (mem) TreeBlock(nodes, slot);
}

unsigned char* TreeBlock::slots() { return reinterpret_cast<unsigned char*>(this) + roundUp(sizeof(TreeBlock)); }

void* TreeBlock::take(std::size_t bytes) {
    if (used_ == capacity_ || roundUp(bytes) != slot_) return ::operator new(bytes);
    ++live_;
    return slots() + slot_ * used_++;
}

void TreeBlock::give(void* p) {
    auto* at = static_cast<unsigned char*>(p);
    if (at < slots() || at >= slots() + slot_ * capacity_) return ::operator delete(p);
    if (--live_ > 0) return;
    // Its last node is gone; nothing takes a slot once the clone that made the block is done.
    this->~TreeBlock();
    ::operator delete(static_cast<void*>(this));
}

}  // namespace host::widget_detail
