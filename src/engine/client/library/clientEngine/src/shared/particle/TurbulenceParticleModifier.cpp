/*
 * Install registers the kind and fills two shared tables: a quintic fade and 256 unit gradients
 * drawn from a generator seeded with 0. move samples both curves at the age, picks a seed and adds
 * the noise, scaled, to the velocity. computeNoise puts the position in grid cells, fades the
 * position within the cell, hashes each of the eight corners with the seed to a gradient and
 * blends them. The tables stay zero until install, so install must come before move.
 */
#include "shared/particle/TurbulenceParticleModifier.h"

#include "shared/particle/ParticleAppearance.h"

#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace TurbulenceParticleModifierNamespace
{
	// A spacing at or below this, zero or negative included, is raised to it, so the division
	// stays finite.
	float const cms_turbulenceMinimumGridSize = 0.01f;

	// The corner's hash: the float sum converted to an integer, wrapped to its low 32 bits.
	// Taken through the remainder by 2^32 (exact for a float), it is the truncated sum's own low
	// bits wherever that fits an integer and stays defined where it does not.
	uint32 hashTurbulenceCorner(float const x, float const y, float const z)
	{
		// Example: corner (2, 3, 1) sums to 2 + 33 + 101 = 136.
		float const sum = x * 1.0f + y * 11.0f + z * 101.0f;
		// fmod keeps the sign, so a sum of -1 becomes int64 -1, which wraps to 4294967295 as
		// uint32.
		return static_cast<uint32>(static_cast<int64>(std::fmod(static_cast<double>(sum), 4294967296.0)));
	}
}

using namespace TurbulenceParticleModifierNamespace;

std::array<float, TurbulenceParticleModifier::cms_tableSize> TurbulenceParticleModifier::ms_fadeTable{};
std::array<Vector, TurbulenceParticleModifier::cms_tableSize> TurbulenceParticleModifier::ms_gradientTable{};

void TurbulenceParticleModifier::install()
{
	MotionParticleModifier<TurbulenceParticleModifier>::install();

	for (int i = 0; i < cms_tableSize; ++i)
	{
		float const t = static_cast<float>(i) / static_cast<float>(cms_tableSize);
		// 6t⁵ − 15t⁴ + 10t³, which is 0 at t = 0 and 1 at t = 1. Example: i 128 gives t 0.5 and
		// fade 0.5.
		ms_fadeTable[static_cast<size_t>(i)] = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
	}

	// The fixed seed builds the same gradient table on every install.
	RandomGenerator generator(0);
	for (Vector & gradient : ms_gradientTable)
	{
		float const x = generator.random(-1.0f, 1.0f);
		float const y = generator.random(-1.0f, 1.0f);
		float const z = generator.random(-1.0f, 1.0f);
		Vector const drawn(x, y, z);
		float const squared = drawn.magnitudeSquared();
		// Every entry takes three draws. A draw of length 0.1 or less becomes +y instead of being
		// divided by a tiny length.
		gradient = squared > 0.01f ? drawn / std::sqrt(squared) : Vector(0.0f, 1.0f, 0.0f);
	}
}

TurbulenceParticleModifier::TurbulenceParticleModifier() :
	seed(0),
	gridSize(ParticleCurve<float>::make({{0.0f, 1.0f}})),
	velocityScale(ParticleCurve<float>::make({{0.0f, 1.0f}}))
{
}

Vector TurbulenceParticleModifier::computeNoise(Vector const & position, int32 const noiseSeed, float const spacing)
{
	// Example: position (2.5, 0, 0) with spacing 2 gives q (1.25, 0, 0), cell c (1, 0, 0) and f
	// (0.25, 0, 0).
	Vector const q = position / std::max(spacing, cms_turbulenceMinimumGridSize);
	if (!q.isValid())
		return Vector();
	Vector const c(std::floor(q.x), std::floor(q.y), std::floor(q.z));
	Vector const f = q - c;
	// Within [0, 1) for a finite q; the index is held to the table all the same.
	auto const fade = [](float const t) { return ms_fadeTable[std::min(static_cast<size_t>(t * 255.99f), static_cast<size_t>(cms_tableSize - 1))]; };
	float const wx = fade(f.x);
	float const wy = fade(f.y);
	float const wz = fade(f.z);
	// The seed is added to each corner's hash before it is masked to the table.
	uint32 const s = static_cast<uint32>(noiseSeed);
	auto const gradient = [&](float const i, float const j, float const l) -> Vector const & {
		return ms_gradientTable[(hashTurbulenceCorner(c.x + i, c.y + j, c.z + l) + s) & 255u];
	};

	// Blends along z, then y, then x; each pair weights its +0 corner by the fade and its +1
	// corner by one minus the fade.
	Vector const b00 = gradient(0, 0, 0) * wz + gradient(0, 0, 1) * (1.0f - wz);
	Vector const b01 = gradient(0, 1, 0) * wz + gradient(0, 1, 1) * (1.0f - wz);
	Vector const b10 = gradient(1, 0, 0) * wz + gradient(1, 0, 1) * (1.0f - wz);
	Vector const b11 = gradient(1, 1, 0) * wz + gradient(1, 1, 1) * (1.0f - wz);
	Vector const c0 = b00 * wy + b01 * (1.0f - wy);
	Vector const c1 = b10 * wy + b11 * (1.0f - wy);
	return c0 * wx + c1 * (1.0f - wx);
}

void TurbulenceParticleModifier::move(ParticleMotion & motion, float const seconds, ParticleEmitter const * const emitter) const
{
	float const k = velocityScale(motion.age);
	// A zero, negative or NaN scale skips the noise entirely.
	if (!(k > 0.0f))
		return;
	// A seed of 0 with no emitter stays 0.
	int32 const noiseSeed = seed != 0 || !emitter ? seed : emitter->getAppearance().getSeed();
	// Example: noise (0, 1, 0), 0.5 seconds and scale 2 add 1 to velocity y.
	motion.velocity += computeNoise(motion.position, noiseSeed, gridSize(motion.age)) * seconds * k;
}

void TurbulenceParticleModifier::encode(DataEncoder & encoder) const
{
	encoder.setInteger("seed (0=determined by system)", seed);
	gridSize.encode(encoder, "grid size by particle age");
	velocityScale.encode(encoder, "velocity scale by particle age");
}

void TurbulenceParticleModifier::decode(DataEncoder const & encoder)
{
	// Decoding into a local changes seed only when the field is present.
	int value = seed;
	if (encoder.getInteger("seed (0=determined by system)", value))
		seed = value;
	gridSize.decode(encoder, "grid size by particle age");
	velocityScale.decode(encoder, "velocity scale by particle age");
}

void TurbulenceParticleModifier::load(DataFileReadInterface & reader)
{
	// Mirrors save: the DATA chunk holding the seed, then gridSize, then velocityScale.
	enterVersionForm(reader, makeTag("0000"));
	reader.enterChunk(makeTag("DATA"));
	seed = reader.readInt32();
	reader.exitChunk();
	gridSize.read(reader);
	velocityScale.read(reader);
	reader.exitForm();
}

void TurbulenceParticleModifier::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(makeTag("0000"));
	writer.insertChunk(makeTag("DATA"));
	writer.writeInt32(seed, "seed");
	writer.exitChunk();
	gridSize.write(writer);
	velocityScale.write(writer);
	writer.exitForm();
}
