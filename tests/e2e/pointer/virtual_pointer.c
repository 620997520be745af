// A pointer for the Wayland end-to-end game, made through wlroots' virtual
// pointer protocol: moves the seat's pointer to a point of the output layout
// and clicks the left button there, at once or when the monotonic clock reads
// <press at> (ms); prints the press's time stamp (ms of the monotonic clock,
// which is how it reaches the client under the pointer).
//   virtual_pointer <layout width>x<layout height> <x> <y> [<press at>]
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

#include "virtual-pointer-client.h"

static struct zwlr_virtual_pointer_manager_v1* manager;
static struct wl_seat* seat;

static void Announced(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                      uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL)
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void Withdrawn(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {Announced, Withdrawn};

static uint32_t NowMilliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Waits until the compositor has handled every request sent so far, and a
// little longer, so that the client under the pointer has its events before
// the next ones come (an enter before a press, a press before a release).
static void Settle(struct wl_display* display) {
    wl_display_roundtrip(display);
    const struct timespec pause = {0, 50 * 1000 * 1000};
    nanosleep(&pause, NULL);
}

static void SleepUntil(uint32_t milliseconds) {
    const int32_t left = (int32_t)(milliseconds - NowMilliseconds());
    if (left <= 0)
        return;
    const struct timespec pause = {left / 1000, (left % 1000) * 1000 * 1000};
    nanosleep(&pause, NULL);
}

static int Usage(void) {
    fputs("usage: virtual_pointer <width>x<height> <x> <y> [<press at, ms>]\n", stderr);
    return 2;
}

int main(int argc, char** argv) {
    unsigned width, height, x, y, pressAt = 0;
    if ((argc != 4 && argc != 5) || sscanf(argv[1], "%ux%u", &width, &height) != 2 || sscanf(argv[2], "%u", &x) != 1 ||
        sscanf(argv[3], "%u", &y) != 1 || x >= width || y >= height ||
        (argc == 5 && sscanf(argv[4], "%u", &pressAt) != 1))
        return Usage();

    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fputs("virtual_pointer: no Wayland display\n", stderr);
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    wl_display_roundtrip(display);
    if (manager == NULL) {
        fputs("virtual_pointer: the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);

    zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMilliseconds(), x, y, width, height);
    zwlr_virtual_pointer_v1_frame(pointer);
    Settle(display);
    if (argc == 5)
        SleepUntil(pressAt);
    const uint32_t pressed = NowMilliseconds();
    zwlr_virtual_pointer_v1_button(pointer, pressed, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    zwlr_virtual_pointer_v1_frame(pointer);
    Settle(display);
    zwlr_virtual_pointer_v1_button(pointer, NowMilliseconds(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(pointer);
    Settle(display);

    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(manager);
    const int failed = wl_display_roundtrip(display) < 0;
    wl_display_disconnect(display);
    printf("%u\n", pressed);
    if (failed) {
        fputs("virtual_pointer: the compositor closed the connection\n", stderr);
        return 1;
    }
    return 0;
}
