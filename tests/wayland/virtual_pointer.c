/* A pointer for tests under a wlroots compositor (sway): it makes a virtual pointer with the
 * zwlr_virtual_pointer_manager_v1 protocol and plays the steps given on its command line, as a
 * person's mouse would send them.
 *
 *   virtual_pointer WIDTH HEIGHT STEP...
 *
 * WIDTH and HEIGHT are the size of the compositor's layout in pixels (one output at 0,0), the
 * extent of the absolute positions. The steps:
 *
 *   move:X,Y          the pointer to (X, Y)
 *   glide:X,Y,N[,MS]  the pointer to (X, Y) in N even steps from where it is, MS (15) ms apart
 *   press, release    the left button
 *   wait:MS           nothing for MS milliseconds
 *   until:PATH        nothing until the file PATH exists (at most 30 s; then exit status 3),
 *                     so the test can hold the pointer until the program has reacted
 *
 * Every step ends with a frame and a round trip, so the compositor has handled it before the
 * next one is sent. Exit status 0 when every step was sent, 1 on a bad step, 2 when the
 * compositor cannot be reached or has no virtual pointers, 3 when an awaited file never came.
 */
#include <linux/input-event-codes.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

static struct zwlr_virtual_pointer_manager_v1* manager;

static void registry_global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                            uint32_t version) {
  (void)data;
  (void)version;
  if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
    manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void registry_global_remove(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {registry_global, registry_global_remove};

static uint32_t now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

static void sleep_ms(long ms) {
  struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&ts, NULL);
}

struct pointer {
  struct wl_display* display;
  struct zwlr_virtual_pointer_v1* device;
  uint32_t width, height;
  long x, y;
};

static int clamp(long v, uint32_t extent) { return v < 0 ? 0 : v > (long)extent ? (int)extent : (int)v; }

static void move_to(struct pointer* p, long x, long y) {
  p->x = x;
  p->y = y;
  zwlr_virtual_pointer_v1_motion_absolute(p->device, now_ms(), clamp(x, p->width), clamp(y, p->height), p->width,
                                          p->height);
  zwlr_virtual_pointer_v1_frame(p->device);
  wl_display_roundtrip(p->display);
}

static void button(struct pointer* p, int pressed) {
  zwlr_virtual_pointer_v1_button(p->device, now_ms(), BTN_LEFT,
                                 pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
  zwlr_virtual_pointer_v1_frame(p->device);
  wl_display_roundtrip(p->display);
}

static int play(struct pointer* p, const char* step) {
  long x, y, n, ms = 15;
  int fields;
  if (sscanf(step, "move:%ld,%ld", &x, &y) == 2) {
    move_to(p, x, y);
  } else if ((fields = sscanf(step, "glide:%ld,%ld,%ld,%ld", &x, &y, &n, &ms)) >= 3 && n > 0 && ms >= 0) {
    const long x0 = p->x, y0 = p->y;
    for (long i = 1; i <= n; ++i) {
      move_to(p, x0 + (x - x0) * i / n, y0 + (y - y0) * i / n);
      sleep_ms(ms);
    }
  } else if (strcmp(step, "press") == 0) {
    button(p, 1);
  } else if (strcmp(step, "release") == 0) {
    button(p, 0);
  } else if (sscanf(step, "wait:%ld", &ms) == 1 && ms >= 0) {
    sleep_ms(ms);
  } else if (strncmp(step, "until:", 6) == 0 && step[6] != '\0') {
    for (int waited = 0; access(step + 6, F_OK) != 0; waited += 10) {
      if (waited >= 30000) {
        fprintf(stderr, "virtual_pointer: %s did not appear in 30 s\n", step + 6);
        return 3;
      }
      sleep_ms(10);
    }
  } else {
    fprintf(stderr, "virtual_pointer: bad step '%s'\n", step);
    return 1;
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: virtual_pointer WIDTH HEIGHT STEP...\n");
    return 1;
  }
  struct pointer p = {0};
  p.width = (uint32_t)strtoul(argv[1], NULL, 10);
  p.height = (uint32_t)strtoul(argv[2], NULL, 10);
  if (p.width == 0 || p.height == 0) {
    fprintf(stderr, "virtual_pointer: bad size %s x %s\n", argv[1], argv[2]);
    return 1;
  }
  p.display = wl_display_connect(NULL);
  if (!p.display) {
    fprintf(stderr, "virtual_pointer: no Wayland display\n");
    return 2;
  }
  struct wl_registry* registry = wl_display_get_registry(p.display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(p.display);
  if (!manager) {
    fprintf(stderr, "virtual_pointer: the compositor offers no zwlr_virtual_pointer_manager_v1\n");
    wl_registry_destroy(registry);
    wl_display_disconnect(p.display);
    return 2;
  }
  p.device = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, NULL);
  wl_display_roundtrip(p.display);

  int status = 0;
  for (int i = 3; i < argc && status == 0; ++i) status = play(&p, argv[i]);

  zwlr_virtual_pointer_v1_destroy(p.device);
  wl_display_roundtrip(p.display);
  wl_proxy_destroy((struct wl_proxy*)manager);
  wl_registry_destroy(registry);
  wl_display_disconnect(p.display);
  return status;
}
