/*
 * Builds a shared game configuration file from a table of defaults that tests override by field
 * number, writes it into a test data kit and runs the configuration's initialize entry. The
 * constructor copies cs_defaults into m_values in order. set and setText change one entry after
 * checking its number and kind. build turns the values and the public lists into nested forms and
 * chunks. load writes the result under the configuration's file name and then makes the
 * configuration read it.
 */
#include "clientTestSupport/SharedGameConfigKit.h"

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SharedGameConfig.h"

#include "shared/core/ErrorReporter.h"

#include "testSupport/TestDataKit.h"

#include <algorithm>

namespace SharedGameConfigKitNamespace
{
	// One DATA value: the type letter picks whether build writes number or text. Switches and
	// whole numbers are held as doubles and converted only when written.
	struct Default
	{
		char type;
		double number;
		char const * text;
	};

	// The "DATA" chunk's 44 values in order, at their defaults as the file gives them.
	Default const cs_defaults[] = {
		{'b', 1, ""}, {'b', 0, ""}, {'b', 1, ""},
		{'i', 5, ""}, {'i', 25, ""}, {'i', 5, ""}, {'i', 9999999, ""}, {'i', 9999, ""}, {'i', 9999, ""}, {'i', 3, ""},
		{'i', 250, ""}, {'i', 250, ""}, {'i', 250, ""}, {'i', 5, ""}, {'i', 12, ""}, {'i', 4, ""}, {'i', 2, ""},
		{'i', 10, ""}, {'i', 4, ""}, {'i', 4, ""}, {'i', 3, ""}, {'i', 2, ""}, {'i', 1, ""}, {'i', 5, ""},
		{'i', 240, ""}, {'i', 0, ""}, {'i', 3, ""}, {'i', 5, ""}, {'i', 5, ""}, {'i', 5, ""},
		// The turn slow-down's angles in degrees, and its factor.
		{'f', 0, ""}, {'f', 45, ""}, {'f', 0, ""},
		{'b', 1, ""}, {'f', 0.05, ""}, {'s', 0, "abilityeffect/system/leash.aet"}, {'f', 0.3, ""}, {'s', 0, ""},
		{'s', 0, ""}, {'s', 0, ""}, {'f', 0.5, ""}, {'f', 0, ""}, {'b', 0, ""}, {'s', 0, "last_checkpoint"},
	};
}

using namespace SharedGameConfigKitNamespace;

SharedGameConfigKit::SharedGameConfigKit() :
	m_values()
{
	// Kept in table order, so field n lives at m_values[n - 1].
	for (Default const & value : cs_defaults)
		m_values.push_back(Value{value.type, value.number, value.text});
}

SharedGameConfigKit::Value & SharedGameConfigKit::getValue(int const field, bool const text)
{
	// Fields are 1-based, from 1 to 44; for example 44 maps to index 43, while 0 or 45 is fatal.
	FATAL(field < 1 || field > static_cast<int>(m_values.size()), ("SharedGameConfigKit: no field %d", field));
	Value & value = m_values[static_cast<size_t>(field - 1)];
	// The kind must match the setter. set on an 's' field such as 36, or setText on a numeric one
	// such as 6, is fatal.
	FATAL((value.type == 's') != text, ("SharedGameConfigKit: field %d is of type '%c'", field, value.type));
	return value;
}

SharedGameConfigKit & SharedGameConfigKit::set(int const field, double const number)
{
	getValue(field, false).number = number;
	return *this;
}

SharedGameConfigKit & SharedGameConfigKit::setText(int const field, std::string const & text)
{
	getValue(field, true).text = text;
	return *this;
}

DataFileBuilder SharedGameConfigKit::build() const
{
	DataFileBuilder tree;
	tree.form("SHCF").form("0044").chunk("DATA");
	for (Value const & value : m_values)
		switch (value.type)
		{
		// Any non-zero number writes 1; for example set(1, 0.5) writes 1.
		case 'b': tree.i8(value.number != 0.0 ? 1 : 0); break;
		// Truncates toward zero, so 2.9 is written as 2.
		case 'i': tree.i32(static_cast<int32>(value.number)); break;
		case 'f': tree.f32(static_cast<float>(value.number)); break;
		default: tree.str(value.text); break;
		}
	// Each end() closes the chunk before the next opens. The chunk order is fixed, and empty lists
	// still produce empty chunks.
	tree.end().chunk("RCHP");
	for (std::string const & tag : dungeonObjectPropertyTags)
		tree.str(tag);
	tree.end().chunk("STGP");
	for (std::string const & tag : secondTags)
		tree.str(tag);
	tree.end().chunk("AUCT");
	for (std::pair<int32, int32> const & duration : auctionDurations)
		tree.i32(duration.first).i32(duration.second);
	tree.end().chunk("REGN");
	for (std::string const & region : regions)
		tree.str(region);
	tree.end().chunk("NOOB");
	for (std::array<std::string, 3> const & newbie : newbieDungeons)
		tree.str(newbie[0]).str(newbie[1]).str(newbie[2]);
	// Closes the NOOB chunk, then the "0044" form, then the "SHCF" form.
	tree.end().end().end();
	return tree;
}

void SharedGameConfigKit::load(TestDataKit const & kit) const
{
	// The file must be in the kit before the entry runs, because running the entry is what reads
	// it.
	kit.writeFile(SharedGameConfig::cms_fileName, build().toIff());
	std::vector<std::string> const names = ProjectInitializeChain::getEntryNames();
	// If the configuration is already on the chain, only its entry is rerun, so the new file is
	// loaded again.
	auto const entry = std::find(names.begin(), names.end(), "SharedGameConfig");
	if (entry != names.end())
	{
		ProjectInitializeChain::runEntry(static_cast<int>(entry - names.begin()));
		return;
	}
	// Otherwise installs the chain and the configuration, then runs the last entry, taken to be
	// the one SharedGameConfig::install just added.
	ProjectInitializeChain::install();
	SharedGameConfig::install();
	ProjectInitializeChain::runEntry(ProjectInitializeChain::getNumberOfEntries() - 1);
}
