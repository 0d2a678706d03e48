"""Draws SVG text into PNG files with librsvg and cairo."""
import ctypes
import functools
import re
from ctypes import c_char_p, c_double, c_int, c_size_t, c_void_p

from .jobs import ContentError, output

BLEED = 4  # pixels of repeated edge around a sprite, so that filtering never reaches a neighbour
_ARGB32, _EXTEND_PAD = 0, 3


@functools.cache
def _function(name, result, *parameters):
    library = ctypes.CDLL("librsvg-2.so.2" if name.startswith(("rsvg", "g_")) else "libcairo.so.2")
    return ctypes.CFUNCTYPE(result, *parameters)((name, library))


def call(name, *arguments, result=c_void_p):
    """Calls a function of cairo or librsvg. A float is passed as a double, and an int as an int."""
    types = {int: c_int, float: c_double, bytes: c_char_p}
    value = _function(name, result, *(types.get(type(argument), type(argument)) for argument in arguments))(*arguments)
    return c_void_p(value) if result is c_void_p else value


def render(name, svg, width, height):
    """A cairo surface of `width` by `height` pixels that the picture fills."""
    # CSS takes a family whose name ends in a number only in quotes, and would fall back to a serif without them.
    data = re.sub(r"(font-family(?:=\"|: *))(M PLUS \d)", r"\1'\2'", svg).encode()
    handle = call("rsvg_handle_new_from_data", data, c_size_t(len(data)), c_void_p())
    surface = call("cairo_image_surface_create", _ARGB32, width, height)
    context = call("cairo_create", surface)
    viewport = (c_double * 4)(0, 0, width, height)
    if not handle or not call("rsvg_handle_render_document", handle, context, viewport, c_void_p(), result=c_int):
        raise ContentError(f"{name} is not valid SVG")
    call("cairo_destroy", context)
    call("g_object_unref", handle)
    return surface


def draw_page(folder, file, size, placements):
    """Writes a PNG of `size` that holds each (name, svg, x, y, width, height) of `placements`."""
    page = call("cairo_image_surface_create", _ARGB32, *size)
    context = call("cairo_create", page)
    for name, svg, x, y, width, height in placements:
        picture = render(name, svg, width, height)
        call("cairo_set_source_surface", context, picture, float(x), float(y))
        call("cairo_pattern_set_extend", call("cairo_get_source", context), _EXTEND_PAD)
        call("cairo_rectangle", context, *map(float, (x - BLEED, y - BLEED, width + 2 * BLEED, height + 2 * BLEED)))
        call("cairo_fill", context)
        call("cairo_surface_destroy", picture)
    call("cairo_destroy", context)
    if call("cairo_surface_write_to_png", page, bytes(output(folder, file)), result=c_int):
        raise ContentError(f"cannot write {file}")
    call("cairo_surface_destroy", page)
