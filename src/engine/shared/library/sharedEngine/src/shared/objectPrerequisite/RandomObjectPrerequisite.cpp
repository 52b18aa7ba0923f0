/*
 * Implements a prerequisite that passes by chance. Its one float is read by create from form RNDP
 * with chunk 0000, written back by write in the same layout, and exposed through encodeData and
 * decodeData under the entry "chance (0-1)". isSatisfied ignores the object and draws a fresh
 * value from Random on each call, so the same object can pass on one call and fail on the next.
 */
#include "shared/objectPrerequisite/RandomObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/random/Random.h"

#include <cstdio>

namespace RandomObjectPrerequisiteNamespace
{
	// The only data version that create and write use.
	Tag const cms_randomVersion = makeTag("0000");

	// Shared by encodeData and decodeData; the value round-trips only while both use this same
	// string.
	char const * const cms_randomChanceEntryName = "chance (0-1)";
}

using namespace RandomObjectPrerequisiteNamespace;

Tag const RandomObjectPrerequisite::cms_tag = makeTag("RNDP");

void RandomObjectPrerequisite::install()
{
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, "RandomObjectPrerequisite", create, create);
	ExitChain::add(remove, "RandomObjectPrerequisite");
}

void RandomObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> RandomObjectPrerequisite::create()
{
	return std::make_shared<RandomObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> RandomObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<RandomObjectPrerequisite> const prerequisite = std::make_shared<RandomObjectPrerequisite>();
	reader.enterForm(cms_tag);
	if (reader.getCurrentTag() != cms_randomVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cms_randomVersion);
	// The value is kept as read, with no clamping to the 0-1 range.
	prerequisite->m_chance = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
	return prerequisite;
}

// A blank prerequisite from create() starts at an even chance.
RandomObjectPrerequisite::RandomObjectPrerequisite() :
	ObjectPrerequisite(),
	m_chance(0.5f)
{
}

float RandomObjectPrerequisite::getChance() const
{
	return m_chance;
}

void RandomObjectPrerequisite::setChance(float const chance)
{
	m_chance = chance;
}

bool RandomObjectPrerequisite::isSatisfied(Object const &) const
{
	// With chance 0.25, a draw of 0.2 passes and 0.3 fails; because the test is <=, a chance of 0
	// still passes on a draw of exactly 0.
	return Random::randomUnit() <= m_chance;
}

std::string RandomObjectPrerequisite::describe() const
{
	char buffer[64];
	// %g keeps the text short, so 0.25 gives "random chance (0.25)"; snprintf truncates rather
	// than overruns if the text ever exceeds the 64 bytes.
	snprintf(buffer, sizeof(buffer), "random chance (%g)", static_cast<double>(m_chance));
	return buffer;
}

char const * RandomObjectPrerequisite::getName() const
{
	return "RandomObjectPrerequisite";
}

void RandomObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setFloat(cms_randomChanceEntryName, m_chance);
}

void RandomObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getFloat(cms_randomChanceEntryName, m_chance);
}

void RandomObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	// Mirrors create step for step: form, version chunk, one float. A written prerequisite
	// therefore reads back unchanged.
	writer.insertForm(cms_tag);
	writer.insertChunk(cms_randomVersion);
	writer.writeFloat(m_chance, "chance");
	writer.exitChunk();
	writer.exitForm();
}

// Nothing to check: any chance value is accepted.
void RandomObjectPrerequisite::validate(CrcString const &, void *) const
{
}
