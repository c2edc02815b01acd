/*
 * Checks that TypeName leaves out the enclosing namespace, so outer::Nested gives just Nested.
 */
#include "engine/TypeName.h"

#include "graphics/GraphicsSystem.h"

#include <gtest/gtest.h>

namespace outer
{
struct Nested
{
};
}

TEST(TypeName, IsTheBareClassName)
{
    EXPECT_EQ(TypeName<GraphicsSystem>(), "GraphicsSystem");
    EXPECT_EQ(TypeName<outer::Nested>(), "Nested");
}
