#pragma once
// Coroutine support in one place: g++ 12 and new libc++ ship <coroutine>, older libc++ only the
// experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
