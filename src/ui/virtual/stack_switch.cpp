#include "ui/virtual/stack_switch.h"

#include <cstdint>
#include <cstdlib>

namespace ui {

#ifdef TYLVAREN_UCONTEXT_STACK_SWITCH

namespace {

struct Start {
  void (*entry)(void*);
  void* arg;
};

// makecontext passes int arguments only: the pointer comes in two halves.
void startOnStack(unsigned high, unsigned low) {
  const auto* start =
      reinterpret_cast<const Start*>((static_cast<std::uintptr_t>(high) << 32) | low);
  start->entry(start->arg);
  std::abort();  // the entry switched away for good instead of returning
}

}  // namespace

void prepareStack(StackContext& to, void* stack, std::size_t size, void (*entry)(void*),
                  void* arg) {
  // Kept at the stack's top, where the first turn reads it.
  auto* start = reinterpret_cast<Start*>(
      (reinterpret_cast<std::uintptr_t>(stack) + size - sizeof(Start)) & ~std::uintptr_t{15});
  *start = {entry, arg};
  getcontext(&to.context);
  to.context.uc_stack.ss_sp = stack;
  to.context.uc_stack.ss_size =
      reinterpret_cast<std::uintptr_t>(start) - reinterpret_cast<std::uintptr_t>(stack);
  to.context.uc_link = nullptr;
  const auto self = reinterpret_cast<std::uintptr_t>(start);
  makecontext(&to.context, reinterpret_cast<void (*)()>(&startOnStack), 2,
              static_cast<unsigned>(self >> 32), static_cast<unsigned>(self & 0xFFFFFFFFu));
}

void switchStack(StackContext& from, StackContext& to) {
  swapcontext(&from.context, &to.context);
}

#else

// x86-64, System V: rbx, rbp and r12-r15 are the callee's to keep, with the SSE control word
// (MXCSR) and the x87 control word. The stack pointer is saved in `from` and taken from `to`.
// A prepared stack holds the same frame, returning into tylvaren_stack_start with the entry in
// r12 and its argument in r13; rbp 0 ends the chain of frames there for every unwinder.
extern "C" void tylvaren_switch_stack(void** from, void* to);
extern "C" void tylvaren_stack_start();

asm(R"(
    .text
    .globl tylvaren_switch_stack
    .hidden tylvaren_switch_stack
    .type tylvaren_switch_stack, @function
    .p2align 4
tylvaren_switch_stack:
    .cfi_startproc
    endbr64
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $16, %rsp
    stmxcsr 8(%rsp)
    fnstcw (%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr 8(%rsp)
    fldcw (%rsp)
    addq $16, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .cfi_endproc
    .size tylvaren_switch_stack, .-tylvaren_switch_stack

    .globl tylvaren_stack_start
    .hidden tylvaren_stack_start
    .type tylvaren_stack_start, @function
    .p2align 4
tylvaren_stack_start:
    .cfi_startproc
    .cfi_undefined rip
    endbr64
    movq %r13, %rdi
    callq *%r12
    ud2
    .cfi_endproc
    .size tylvaren_stack_start, .-tylvaren_stack_start
)");

void prepareStack(StackContext& to, void* stack, std::size_t size, void (*entry)(void*),
                  void* arg) {
  // After the return into tylvaren_stack_start the stack pointer is 16-aligned, as a call needs.
  const std::uintptr_t top = (reinterpret_cast<std::uintptr_t>(stack) + size) & ~std::uintptr_t{15};
  auto* frame = reinterpret_cast<std::uint64_t*>(top - 16 - 9 * sizeof(std::uint64_t));
  frame[0] = 0x037F;                                // x87 control word as a program starts with it
  frame[1] = 0x1F80;                                // MXCSR likewise
  frame[2] = 0;                                     // r15
  frame[3] = 0;                                     // r14
  frame[4] = reinterpret_cast<std::uint64_t>(arg);  // r13
  frame[5] = reinterpret_cast<std::uint64_t>(entry);  // r12
  frame[6] = 0;                                       // rbx
  frame[7] = 0;                                       // rbp
  frame[8] = reinterpret_cast<std::uint64_t>(&tylvaren_stack_start);
  to.sp = frame;
}

void switchStack(StackContext& from, StackContext& to) {
  tylvaren_switch_stack(&from.sp, to.sp);
}

#endif

}  // namespace ui
