/*
 * Implements the timer-reset action, whose only data is a timer name. write and load frame that
 * name with ChunkForm under "RTOA" and version "0000". The editor is offered the owning graph's
 * timers, found through AiBehaviorGraphQueries from the context pointer, while decoding reads back
 * a plain string. validate repeats the owner lookup to warn about a name the graph lacks.
 */
#include "shared/ai/objectAction/ResetAiTimerObjectAction.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace ResetAiTimerObjectActionNamespace
{
	Tag const cs_resetTimerVersion = makeTag("0000");
	char const * const cs_resetTimerNameKey = "timerName";
}

using namespace ResetAiTimerObjectActionNamespace;

Tag const ResetAiTimerObjectAction::cms_tag = makeTag("RTOA");
char const * const ResetAiTimerObjectAction::cms_name = "ResetAiTimerObjectAction";

CrcString const & ResetAiTimerObjectAction::getTimerName() const
{
	return m_timerName;
}

// Empty: the timer name is only carried as data here.
void ResetAiTimerObjectAction::perform(Object &) const
{
}

void ResetAiTimerObjectAction::write(DataFileWriteInterface & writer) const
{
	// Paired with ChunkForm::exit below; the string must be written between them to land inside
	// the "0000" chunk.
	ChunkForm::insert(writer, cms_tag, cs_resetTimerVersion);
	writer.writeString(m_timerName, cs_resetTimerNameKey);
	ChunkForm::exit(writer);
}

void ResetAiTimerObjectAction::load(DataFileReadInterface & reader)
{
	// Must mirror write: enter, one string, exit.
	ChunkForm::enter(reader, cms_tag, cs_resetTimerVersion);
	reader.readString(m_timerName);
	ChunkForm::exit(reader);
}

void ResetAiTimerObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// Takes any typed name without checking it against the graph; validate is where an unknown
	// timer shows up.
	encoder.getString(cs_resetTimerNameKey, m_timerName);
}

void ResetAiTimerObjectAction::encodeData(DataEncoder & encoder, void * const context) const
{
	// The owner comes from the context pointer, and the same owner supplies the choices.
	FileResource const * const owner = AiBehaviorGraphQueries::getOwner(context);
	AiBehaviorGraphQueries::encodeNameField(encoder, cs_resetTimerNameKey, owner, AiBehaviorGraphQueries::getTimerChoices(owner, false), m_timerName);
}

std::string ResetAiTimerObjectAction::describe() const
{
	return std::string(cms_name) + " " + m_timerName.getStdString();
}

void ResetAiTimerObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	// An unknown name only warns; the action keeps it.
	WARNING(!AiBehaviorGraphQueries::hasTimer(AiBehaviorGraphQueries::getOwner(context), m_timerName), ("%s contains ResetAiTimerObjectAction for timer [%s], which does not exist in this context", ownerName.getString(), m_timerName.getString()));
}
