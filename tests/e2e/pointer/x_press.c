// A click for the X11 end-to-end games that also reads the screen at the
// press: moves the pointer to a point of the screen through XTest, presses
// the left button at once or when the monotonic clock reads <press at> (ms),
// and asks for a picture of the screen's rectangle in the same write, so
// that the X server takes the picture right after the press and before any
// other client's drawing. The picture goes to a PPM file ("-": none); prints
// the press's moment on the monotonic clock (ms).
//   x_press <x> <y> <picture> <left>,<top>,<width>,<height> [<press at>]
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

static uint32_t NowMilliseconds(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void SleepMilliseconds(int32_t milliseconds) {
    if (milliseconds <= 0)
        return;
    const struct timespec pause = {milliseconds / 1000, (milliseconds % 1000) * 1000 * 1000};
    nanosleep(&pause, NULL);
}

static void Sync(xcb_connection_t* connection) {
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), NULL));
}

// 32-bit pixels in the server's order (blue, green, red, unused), row after row.
static int WritePicture(const char* path, const xcb_get_image_reply_t* image, unsigned width, unsigned height) {
    const uint8_t* pixels = xcb_get_image_data(image);
    if ((unsigned)xcb_get_image_data_length(image) < width * height * 4)
        return 0;
    FILE* file = fopen(path, "wb");
    if (file == NULL)
        return 0;
    fprintf(file, "P6\n%u %u\n255\n", width, height);
    for (unsigned i = 0; i < width * height; ++i) {
        const uint8_t rgb[3] = {pixels[4 * i + 2], pixels[4 * i + 1], pixels[4 * i]};
        fwrite(rgb, 1, 3, file);
    }
    return fclose(file) == 0;
}

int main(int argc, char** argv) {
    int x, y, left, top;
    unsigned width, height, pressAt = 0;
    if ((argc != 5 && argc != 6) || sscanf(argv[1], "%d", &x) != 1 || sscanf(argv[2], "%d", &y) != 1 ||
        sscanf(argv[4], "%d,%d,%u,%u", &left, &top, &width, &height) != 4 ||
        (argc == 6 && sscanf(argv[5], "%u", &pressAt) != 1)) {
        fputs("usage: x_press <x> <y> <picture.ppm or -> <left>,<top>,<width>,<height> [<press at, ms>]\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fputs("x_press: no X server\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, (int16_t)x, (int16_t)y, 0);
    Sync(connection);
    SleepMilliseconds(50);
    if (argc == 6)
        SleepMilliseconds((int32_t)(pressAt - NowMilliseconds()));
    // Moved there again in the same write: the game may have moved the
    // pointer out of its way since.
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, (int16_t)x, (int16_t)y, 0);
    const uint32_t pressed = NowMilliseconds();
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    int written = 1;
    if (strcmp(argv[3], "-") == 0) {
        xcb_flush(connection);
    } else {
        const xcb_get_image_cookie_t asked = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)left,
                                                           (int16_t)top, (uint16_t)width, (uint16_t)height, ~0u);
        xcb_get_image_reply_t* image = xcb_get_image_reply(connection, asked, NULL);
        written = image != NULL && WritePicture(argv[3], image, width, height);
        free(image);
    }
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    Sync(connection);
    xcb_disconnect(connection);
    if (!written) {
        fputs("x_press: no picture of the screen\n", stderr);
        return 1;
    }
    printf("%u\n", pressed);
    return 0;
}
