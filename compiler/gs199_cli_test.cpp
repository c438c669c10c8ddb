// GS 1.99 runs of the built tallix2.
#include <gtest/gtest.h>
