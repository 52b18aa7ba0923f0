/*
 * Gives the "RMSA" goal action kind, which carries no data, its factory binding, identity and
 * serialization. Reading and writing go through the version chunk helpers with the single version
 * "0000" and empty bodies. Validation, the encoder constructor and encodeData do nothing, so the
 * kind's tag is all an instance conveys.
 */
#include "shared/goal/action/ReplayMissionGoalActionTemplate.h"

#include "shared/goal/action/GoalActionTemplateFactory.h"

Tag const & ReplayMissionGoalActionTemplate::getStaticTag()
{
	static Tag const s_tag = makeTag("RMSA");
	return s_tag;
}

CrcString const & ReplayMissionGoalActionTemplate::getStaticName()
{
	static CrcString const s_name("ReplayMissionGoalActionTemplate");
	return s_name;
}

void ReplayMissionGoalActionTemplate::install()
{
	GoalActionTemplateFactory::installKind<ReplayMissionGoalActionTemplate>();
}

ReplayMissionGoalActionTemplate::ReplayMissionGoalActionTemplate() = default;

ReplayMissionGoalActionTemplate::ReplayMissionGoalActionTemplate(DataFileReadInterface & reader)
{
	// Accepts only "0000". The callback reads nothing, matching the empty chunk that write emits.
	readVersionChunk(reader, getStaticTag(), {makeTag("0000")}, [](Tag) {});
}

ReplayMissionGoalActionTemplate::ReplayMissionGoalActionTemplate(DataEncoder const &)
{
}

Tag const & ReplayMissionGoalActionTemplate::getTag() const
{
	return getStaticTag();
}

CrcString const & ReplayMissionGoalActionTemplate::getName() const
{
	return getStaticName();
}

void ReplayMissionGoalActionTemplate::validate(CrcString const &) const
{
}

void ReplayMissionGoalActionTemplate::write(DataFileWriteInterface & writer) const
{
	// The written form is always the empty "0000" chunk, so reading and then writing changes
	// nothing.
	writeVersionChunk(writer, getStaticTag(), makeTag("0000"), [] {});
}

void ReplayMissionGoalActionTemplate::encodeData(DataEncoder &) const
{
}
