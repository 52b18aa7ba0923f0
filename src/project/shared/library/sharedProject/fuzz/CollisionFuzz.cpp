// Reads any bytes as a zone collision's form "COLL", or as the dungeon's holder "COLT" of one.
// Malformed input may raise the reader's
// exceptions or fatal reports (an unknown version); a collision that is read answers a table of
// queries and validates, its copy answers the same, and what it writes reads back to a
// collision writing the same bytes.
#include "shared/collision/Collision.h"
#include "shared/collision/CollisionQuadrant.h"
#include "shared/collision/CollisionTemplate.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/data/Tag.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace CollisionFuzzNamespace
{
	bool installCollision()
	{
		static_cast<void>(FuzzDataKit::get());
		Collision::install();
		Collision::Quadrant::install();
		return true;
	}

	std::shared_ptr<Collision> readCollision(void const * const data, size_t const size)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("collision/fuzz.coll", data, static_cast<int32>(size));
		return reader ? Collision::load(*reader) : nullptr;
	}

	std::string writeCollision(Collision const & collision)
	{
		DataFileBuilderWriter writer;
		static_cast<void>(collision.write(writer));
		return writer.getTree().toIff();
	}

	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// Each query of the collision once over a few moves about the origin; what they answer, in
	// one text, so that a copy can be held to the same answers.
	std::string ask(Collision const & collision)
	{
		std::string answers;
		float const ends[] = {-50.0f, -3.0f, 0.0f, 2.5f, 9.0f, 1000.0f};
		for (float const x : ends)
			for (float const y : ends)
			{
				Vector2d const from(y * 0.5f, x * 0.25f);
				Vector2d const to(x, y);
				Vector2d result;
				bool const free = collision.resolvePosition(from, to, result, 0.5f);
				Vector2d slid;
				collision.slidePosition(from, to, slid, 0.25f);
				Vector2d clipped;
				bool const clear = collision.clipSegment(from, to, clipped);
				std::vector<Vector2d> near;
				collision.findSegmentsNear(to, near, 0.4f, 2.0f);
				char line[256];
				snprintf(line, sizeof(line), "%d %a %a %a %a %d %a %a %d %zu\n", free ? 1 : 0, static_cast<double>(result.x), static_cast<double>(result.y), static_cast<double>(slid.x),
					static_cast<double>(slid.y), clear ? 1 : 0, static_cast<double>(clipped.x), static_cast<double>(clipped.y), collision.canSee(from, to) ? 1 : 0, near.size());
				answers += line;
			}
		// Paths over the graph read: a few pairs, each costing two move queries a point.
		float const pathEnds[] = {-3.0f, 2.5f, 9.0f};
		for (float const x : pathEnds)
			for (float const y : pathEnds)
			{
				std::deque<Vector2d> path{Vector2d(7.0f, 7.0f)};
				bool const found = collision.findPath(Vector2d(y, x * 0.5f), Vector2d(x, y), path, 0.5f);
				bool const within = collision.isWithinPathDistance(Vector2d(y, x * 0.5f), Vector2d(x, y), 0.5f, 30.0f);
				char line[128];
				snprintf(line, sizeof(line), "path %d %zu %a %a %d\n", found ? 1 : 0, path.size(), static_cast<double>(path.back().x), static_cast<double>(path.back().y), within ? 1 : 0);
				answers += line;
			}
		return answers;
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace CollisionFuzzNamespace;
	static bool const installed = installCollision();
	static_cast<void>(installed);
	// Validation tests every pair of edges: inputs stay small enough for it.
	if (size == 0 || size > 64 * 1024)
		return 0;

	std::shared_ptr<Collision> read;
	readFuzzDataFile(data, size, [&read](DataFileReadInterface & reader) {
		if (reader.getCurrentTag() == makeTag("COLT"))
			read = CollisionTemplate::load(reader)->getCollision();
		else
			read = Collision::load(reader);
	});
	if (!read)
		return 0;

	read->validate();
	std::string const answers = ask(*read);
	check(ask(*read->clone()) == answers, "a copy answered otherwise");

	// What the program writes it must read again, whatever it was read from.
	std::string const written = writeCollision(*read);
	std::shared_ptr<Collision> const again = readCollision(written.data(), written.size());
	check(again && writeCollision(*again) == written, "a written collision read back to other values");
	check(ask(*again) == answers, "a written collision answered otherwise");
	return 0;
}
