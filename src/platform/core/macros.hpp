/*
 * Joins tokens in two levels, so macro arguments expand before pasting.
 */
#pragma once

#define PLATFORM_CONCAT_INNER(a, b) a##b
#define PLATFORM_CONCAT(a, b) PLATFORM_CONCAT_INNER(a, b)
