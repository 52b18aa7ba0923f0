/*
 * Implements the timer-expiry prerequisite, whose only data is a timer name. write and load frame
 * it with ChunkForm as "ATOP" with version "0000". The editor is offered the owning graph's
 * timers, found from the context pointer, while decoding accepts any string. validate repeats the
 * owner lookup to warn for a name the graph lacks, and isSatisfied answers false here.
 */
#include "shared/ai/objectPrerequisite/AiTimerExpiredObjectPrerequisite.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AiTimerExpiredObjectPrerequisiteNamespace
{
	Tag const cs_timerExpiredVersion = makeTag("0000");
	char const * const cs_timerExpiredNameKey = "timerName";
}

using namespace AiTimerExpiredObjectPrerequisiteNamespace;

Tag const AiTimerExpiredObjectPrerequisite::cms_tag = makeTag("ATOP");
char const * const AiTimerExpiredObjectPrerequisite::cms_name = "AiTimerExpiredObjectPrerequisite";

CrcString const & AiTimerExpiredObjectPrerequisite::getTimerName() const
{
	return m_timerName;
}

bool AiTimerExpiredObjectPrerequisite::isSatisfied(Object const &) const
{
	// Always false: no timer is read here.
	return false;
}

std::string AiTimerExpiredObjectPrerequisite::describe() const
{
	return std::string(cms_name) + " " + m_timerName.getStdString();
}

void AiTimerExpiredObjectPrerequisite::encodeData(DataEncoder & encoder, void * const context) const
{
	FileResource const * const owner = AiBehaviorGraphQueries::getOwner(context);
	// The owner found from the context supplies the timer choices, with the current name selected.
	AiBehaviorGraphQueries::encodeNameField(encoder, cs_timerExpiredNameKey, owner, AiBehaviorGraphQueries::getTimerChoices(owner, false), m_timerName);
}

void AiTimerExpiredObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	// Takes any typed name without checking it; validate is where an unknown timer shows up.
	encoder.getString(cs_timerExpiredNameKey, m_timerName);
}

void AiTimerExpiredObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	// Paired with ChunkForm::exit; the name must be written between them to land inside the chunk.
	ChunkForm::insert(writer, cms_tag, cs_timerExpiredVersion);
	writer.writeString(m_timerName, cs_timerExpiredNameKey);
	ChunkForm::exit(writer);
}

void AiTimerExpiredObjectPrerequisite::load(DataFileReadInterface & reader)
{
	// Must mirror write: enter, one string, exit.
	ChunkForm::enter(reader, cms_tag, cs_timerExpiredVersion);
	reader.readString(m_timerName);
	ChunkForm::exit(reader);
}

void AiTimerExpiredObjectPrerequisite::validate(CrcString const & ownerName, void * const context) const
{
	// An unknown timer only warns; the prerequisite keeps the name.
	WARNING(!AiBehaviorGraphQueries::hasTimer(AiBehaviorGraphQueries::getOwner(context), m_timerName), ("%s contains AiTimerExpiredObjectPrerequisite for timer [%s], which does not exist in this context", ownerName.getString(), m_timerName.getString()));
}
