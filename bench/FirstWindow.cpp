// SPDX-License-Identifier: MIT
// Starts a program on the X display and ends it as soon as it maps its first top-level window,
// printing how long that took. Run in turns (scripts/bench-start), it compares how quickly
// programs show their first window, with no polling in between.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> display(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(display.get())) {
        std::fprintf(stderr, "%s: no X display\n", argv[0]);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display.get())).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.get(), root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(display.get());

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        std::_Exit(127);
    }
    int status = 0;
    while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
        xcb_wait_for_event(display.get()), &std::free}) {
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto shown = std::chrono::steady_clock::now() - start;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::printf("%.1f ms\n", std::chrono::duration<double, std::milli>(shown).count());
            return 0;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return 1;
}
