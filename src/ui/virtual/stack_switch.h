// The turn between the caller's stack and the game's, without a system call. The C library's
// context switch also saves and sets the signal mask, a system call at every turn: most of the
// virtual host's time in the kernel, twice per event. Only what a function must preserve across
// a call is kept (the callee-saved registers and the floating-point control words); the signal
// mask is the same on both stacks.
#pragma once

#include <cstddef>

#if !defined(__x86_64__) || defined(TYLVAREN_PORTABLE_STACK_SWITCH)
#define TYLVAREN_UCONTEXT_STACK_SWITCH 1
#include <ucontext.h>
#endif

namespace ui {

// Where one side stands while the other runs.
struct StackContext {
#ifdef TYLVAREN_UCONTEXT_STACK_SWITCH
  ucontext_t context{};
#else
  void* sp = nullptr;
#endif
};

// Makes `to` start `entry(arg)` on the stack [stack, stack + size) when first switched to.
// `entry` must never return: it ends by switching away for good.
void prepareStack(StackContext& to, void* stack, std::size_t size, void (*entry)(void*), void* arg);

// Saves where this side stands in `from` and continues `to`; returns when switched back.
void switchStack(StackContext& from, StackContext& to);

}  // namespace ui
