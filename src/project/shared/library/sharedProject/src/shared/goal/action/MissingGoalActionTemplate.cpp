/*
 * Gives the "MGAT" goal action kind, which carries no data, its factory binding, identity and
 * serialization. Reading and writing use the version chunk helpers with the single version "0000"
 * and empty bodies. Validation and the editor encode step do nothing, and the encoder constructor
 * ignores its argument.
 */
#include "shared/goal/action/MissingGoalActionTemplate.h"

#include "shared/goal/action/GoalActionTemplateFactory.h"

Tag const & MissingGoalActionTemplate::getStaticTag()
{
	static Tag const s_tag = makeTag("MGAT");
	return s_tag;
}

CrcString const & MissingGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("MissingGoalActionTemplate");
	return s_name;
}

void MissingGoalActionTemplate::install()
{
	GoalActionTemplateFactory::installKind<MissingGoalActionTemplate>();
}

MissingGoalActionTemplate::MissingGoalActionTemplate() = default;

MissingGoalActionTemplate::MissingGoalActionTemplate(DataFileReadInterface & reader)
{
	// Only version "0000" is accepted. The callback reads nothing, which matches the empty chunk
	// that write produces.
	readVersionChunk(reader, getStaticTag(), {makeTag("0000")}, [](Tag) {});
}

MissingGoalActionTemplate::MissingGoalActionTemplate(DataEncoder const &)
{
}

Tag const & MissingGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & MissingGoalActionTemplate::getName() const
{
	return getStaticName();
}

void MissingGoalActionTemplate::validate(CrcString const &) const
{
}

void MissingGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	// Always writes version "0000" with no contents, so a file that is read and then written keeps
	// the same form.
	writeVersionChunk(writer, getStaticTag(), makeTag("0000"), [] {});
}

void MissingGoalActionTemplate::encodeData(DataEncoder &) const
{
}
