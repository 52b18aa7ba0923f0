#include "shared/random/RandomGenerator.h"

#include "shared/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace RandomGeneratorNamespace
{
	int32 const cms_randomMask = 123459876;
	int64 const cms_randomModulus = 2147483647;
	int64 const cms_randomMultiplier = 16807;
	int64 const cms_randomQuotient = 127773;
	int64 const cms_randomRemainder = 2836;
	// 2^-31.
	float const cms_randomScale = 1.0f / 2147483648.0f;
}

using namespace RandomGeneratorNamespace;

int32 RandomGenerator::step(int32 & state)
{
	// Schrage's method for 16807 x mod (2^31 - 1); both terms share the sign of x, so nothing
	// leaves 32 bits, and a negative x (a seed with its sign bit set) is folded back up.
	int64 const x = state ^ cms_randomMask;
	int64 const k = x / cms_randomQuotient;
	int64 value = cms_randomMultiplier * (x - k * cms_randomQuotient) - cms_randomRemainder * k;
	if (value < 0)
		value += cms_randomModulus;
	state = static_cast<int32>(value) ^ cms_randomMask;
	return static_cast<int32>(value);
}

RandomGenerator::RandomGenerator(int32 const seed) :
	m_state(seed)
{
}

void RandomGenerator::setSeed(int32 const seed)
{
	m_state = seed;
}

int32 RandomGenerator::getSeed() const
{
	return m_state;
}

int RandomGenerator::random(int const minimum, int const maximum)
{
	float const value = static_cast<float>(step(m_state));
	float const range = static_cast<float>(static_cast<int64>(maximum) - minimum + 1);
	int64 const result = minimum + static_cast<int64>(range * cms_randomScale * value);
	return result > maximum ? maximum : static_cast<int>(result);
}

int RandomGenerator::random(int const n)
{
	float const value = static_cast<float>(step(m_state));
	int64 const result = static_cast<int64>(value * (static_cast<float>(n) * cms_randomScale));
	return result > static_cast<int64>(n) - 1 ? n - 1 : static_cast<int>(result);
}

float RandomGenerator::random(float const minimum, float const maximum)
{
	float const value = static_cast<float>(step(m_state));
	return minimum + (maximum - minimum) * cms_randomScale * value;
}

float RandomGenerator::randomUnit()
{
	float const value = static_cast<float>(step(m_state)) * cms_randomScale;
	// The largest raw values round to 1 in single precision; callers rely on staying below it.
	return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

Vector RandomGenerator::randomVector(float const length)
{
	// Uniform height and uniform angle give a uniform point on the sphere.
	float const z = random(-1.0f, 1.0f);
	float const angle = random(0.0f, 6.2831855f);
	float const radius = std::sqrt(std::max(1.0f - z * z, 0.0f));
	return Vector(std::cos(angle) * radius, std::sin(angle) * radius, z) * length;
}
