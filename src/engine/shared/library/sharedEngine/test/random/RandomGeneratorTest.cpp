/*
 * Checks RandomGenerator::step against a plain 64-bit multiply-by-16807 modulo 2^31 - 1 sequence.
 * The stored state is the raw value XORed with cms_mask, so seeds are masked before the first
 * step. Later tests cover seeds with the sign bit set, reading the seed, how draws scale the raw
 * value, clamping of the largest raw value, randomVector, and whether the process-wide Random
 * takes the same steps.
 */
#include "shared/math/Vector.h"
#include "shared/random/Random.h"
#include "shared/random/RandomGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace RandomGeneratorTestNamespace
{
	// XORed onto every stored state: step returns the raw value and keeps raw ^ cms_mask, as the
	// check on state after 10000 steps shows.
	int32 const cms_mask = 123459876;
	uint64 const cms_modulus = 2147483647;

	// The minimal standard generator written plainly, with 64-bit products: the reference.
	uint64 referenceNext(uint64 const x)
	{
		// x is below 2^31, so 16807 * x fits easily in 64 bits and needs no folding.
		return 16807u * x % cms_modulus;
	}

	// The seed whose next raw value is 2^31 - 2, the largest there is.
	int32 const cms_seedBeforeTop = 725832851;
}

using namespace RandomGeneratorTestNamespace;

TEST(RandomGenerator, followsTheMinimalStandardSequence)
{
	// Park and Miller's published check: from 1, the 10000th value is 1043618065.
	int32 state = 1 ^ cms_mask;
	int32 value = 0;
	for (int i = 0; i < 10000; ++i)
		value = RandomGenerator::step(state);
	EXPECT_EQ(value, 1043618065);
	EXPECT_EQ(state, 1043618065 ^ cms_mask);

	// 0x7ffffffe ^ cms_mask starts the raw sequence at 2^31 - 2, the top of the range.
	int32 const seeds[] = {12345, 1, 0x7ffffffe ^ cms_mask, 987654321, 42};
	for (int32 const seed : seeds)
	{
		int32 generatorState = seed;
		// The reference starts from the unmasked raw value and is compared against each value step
		// returns.
		uint64 reference = static_cast<uint64>(seed ^ cms_mask);
		for (int i = 0; i < 1000; ++i)
		{
			reference = referenceNext(reference);
			ASSERT_EQ(static_cast<uint64>(RandomGenerator::step(generatorState)), reference) << "seed " << seed << " step " << i;
		}
	}

	int32 state12345 = 12345;
	EXPECT_EQ(RandomGenerator::step(state12345), 589656753);
	EXPECT_EQ(RandomGenerator::step(state12345), 1871500413);
	EXPECT_EQ(RandomGenerator::step(state12345), 114463682);
}

// Negative seeds, including INT32_MIN, are masked and folded back; the expected values pin the
// exact sequence that results.
TEST(RandomGenerator, seedsWithTheSignBitSetFoldBackIntoRange)
{
	struct Case
	{
		int32 seed;
		int32 values[3];
	};
	Case const cases[] = {
		{-1, {1626533910, 1836082707, 1849532806}},
		{-2147483647 - 1, {520916123, 1893934089, 1347617989}},
		{-123459877, {2147466840, 1865008398, 524833574}},
	};
	for (Case const & test : cases)
	{
		int32 state = test.seed;
		for (int32 const expected : test.values)
			EXPECT_EQ(RandomGenerator::step(state), expected) << test.seed;
	}
}

// getSeed reads the current state without stepping it; after setSeed(5) and one draw, the state
// has moved on.
TEST(RandomGenerator, sameSeedSameSequenceAndReadingTheSeedDoesNotAdvance)
{
	RandomGenerator first(777);
	RandomGenerator second(777);
	EXPECT_EQ(first.getSeed(), 777);
	EXPECT_EQ(first.getSeed(), 777);
	for (int i = 0; i < 100; ++i)
		EXPECT_EQ(first.random(0, 1000), second.random(0, 1000));
	first.setSeed(5);
	second.setSeed(5);
	EXPECT_FLOAT_EQ(first.randomUnit(), second.randomUnit());
	EXPECT_NE(first.getSeed(), 5);
}

// Each draw maps the raw value to unit = raw / 2^31 first. For example, random(10, 19) spans 10
// inclusive values, so it returns 10 + int(10 * unit).
TEST(RandomGenerator, drawsScaleTheRawValue)
{
	// The first raw value from 12345 is 589656753.
	float const unit = 589656753.0f / 2147483648.0f;
	EXPECT_FLOAT_EQ(RandomGenerator(12345).randomUnit(), unit);
	EXPECT_EQ(RandomGenerator(12345).random(10, 19), 10 + static_cast<int>(10.0f * unit));
	EXPECT_EQ(RandomGenerator(12345).random(100), static_cast<int>(100.0f * unit));
	EXPECT_FLOAT_EQ(RandomGenerator(12345).random(-2.0f, 2.0f), -2.0f + 4.0f * unit);
	EXPECT_EQ(RandomGenerator(12345).random(5, 5), 5);
}

TEST(RandomGenerator, theLargestRawValueStaysInRange)
{
	// In single precision 2^31 - 2 rounds to 2^31, so unlimited draws would reach their top.
	EXPECT_EQ(RandomGenerator(cms_seedBeforeTop).random(0, 255), 255);
	EXPECT_EQ(RandomGenerator(cms_seedBeforeTop).random(256), 255);
	EXPECT_LT(RandomGenerator(cms_seedBeforeTop).randomUnit(), 1.0f);
	EXPECT_GT(RandomGenerator(cms_seedBeforeTop).randomUnit(), 0.9999f);

	// A long sweep over generator 99 checks the bounds hold for every draw, not just the extreme
	// one.
	RandomGenerator generator(99);
	for (int i = 0; i < 20000; ++i)
	{
		int const byte = generator.random(0, 255);
		ASSERT_GE(byte, 0);
		ASSERT_LE(byte, 255);
		ASSERT_EQ(generator.random(5, 5), 5);
		int const index = generator.random(7);
		ASSERT_GE(index, 0);
		ASSERT_LT(index, 7);
	}
}

// randomVector uses two draws: z in [-1, 1] and an angle in [0, 2π). The ring radius sqrt(1 - z²)
// puts the point on the unit sphere, and the whole point is then scaled.
TEST(RandomGenerator, randomVectorIsAScaledDirectionFromTwoDraws)
{
	RandomGenerator draws(31);
	float const z = draws.random(-1.0f, 1.0f);
	float const angle = draws.random(0.0f, 6.2831855f);
	float const radius = std::sqrt(1.0f - z * z);

	RandomGenerator generator(31);
	Vector const vector = generator.randomVector(3.0f);
	EXPECT_FLOAT_EQ(vector.x, std::cos(angle) * radius * 3.0f);
	EXPECT_FLOAT_EQ(vector.y, std::sin(angle) * radius * 3.0f);
	EXPECT_FLOAT_EQ(vector.z, z * 3.0f);
	// Equal states afterwards show randomVector consumes exactly two draws.
	EXPECT_EQ(generator.getSeed(), draws.getSeed());

	for (int i = 0; i < 1000; ++i)
		ASSERT_NEAR(generator.randomVector(2.0f).magnitude(), 2.0f, 1.0e-4f);
}

// The static Random wraps one generator, so from the same seed it must match a local generator
// draw for draw.
TEST(Random, theProcessWideGeneratorTakesTheSameSteps)
{
	Random::setSeed(12345);
	EXPECT_EQ(Random::getSeed(), 12345);
	RandomGenerator generator(12345);
	EXPECT_EQ(Random::random(0, 255), generator.random(0, 255));
	EXPECT_EQ(Random::random(50), generator.random(50));
	EXPECT_FLOAT_EQ(Random::random(1.0f, 3.0f), generator.random(1.0f, 3.0f));
	EXPECT_FLOAT_EQ(Random::randomUnit(), generator.randomUnit());
	EXPECT_EQ(Random::getSeed(), generator.getSeed());
}
