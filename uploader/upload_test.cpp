#include "uploader/upload.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) {}
