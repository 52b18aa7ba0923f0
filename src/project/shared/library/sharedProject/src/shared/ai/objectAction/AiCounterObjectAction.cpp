/*
 * Stores a counter name and a whole number for counter actions, reads and writes them in a
 * versioned chunk form under the concrete action's tag, and links them to the editor and to checks
 * against the owning graph's counters. Subclasses supply the starting number through the
 * constructor and the key for the number through getKey. The context passed to the editor and
 * validation hooks is resolved to the owning graph before any counter lookup.
 */
#include "shared/ai/objectAction/AiCounterObjectAction.h"

#include "shared/ai/AiBehaviorGraphQueries.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AiCounterObjectActionNamespace
{
	Tag const cs_counterActionVersion = makeTag("0000");
	char const * const cs_counterNameKey = "counterName";
}

using namespace AiCounterObjectActionNamespace;

// The number starts at the subclass's default and the counter name starts empty.
AiCounterObjectAction::AiCounterObjectAction(int32 const defaultValue) :
	ObjectAction(),
	m_counterName(),
	m_value(defaultValue)
{
}

CrcString const & AiCounterObjectAction::getCounterName() const
{
	return m_counterName;
}

int32 AiCounterObjectAction::getValue() const
{
	return m_value;
}

void AiCounterObjectAction::perform(Object &) const
{
}

void AiCounterObjectAction::write(DataFileWriteInterface & writer) const
{
	// getTag and getKey resolve in the concrete action, so each subclass writes its own form tag
	// and number label.
	ChunkForm::insert(writer, getTag(), cs_counterActionVersion);
	writer.writeString(m_counterName, cs_counterNameKey);
	writer.writeInt32(m_value, getKey());
	ChunkForm::exit(writer);
}

void AiCounterObjectAction::load(DataFileReadInterface & reader)
{
	// Only version "0000" is read, fields in the order write stores them.
	ChunkForm::enter(reader, getTag(), cs_counterActionVersion);
	reader.readString(m_counterName);
	m_value = reader.readInt32();
	ChunkForm::exit(reader);
}

void AiCounterObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getString(cs_counterNameKey, m_counterName);
	// Decoded into an int copy; m_value changes only when getInteger reports success, so a missing
	// field keeps the current number.
	int value = m_value;
	if (encoder.getInteger(getKey(), value))
		m_value = value;
}

void AiCounterObjectAction::encodeData(DataEncoder & encoder, void * const context) const
{
	// The owning graph supplies the counter list the name is chosen from.
	FileResource const * const owner = AiBehaviorGraphQueries::getOwner(context);
	AiBehaviorGraphQueries::encodeNameField(encoder, cs_counterNameKey, owner, AiBehaviorGraphQueries::getCounters(owner), m_counterName);
	encoder.setInteger(getKey(), m_value);
}

std::string AiCounterObjectAction::describe() const
{
	// Example: an action named Add with counter hits and value 3 describes itself as "Add hits 3".
	return std::string(getName()) + " " + m_counterName.getStdString() + " " + std::to_string(m_value);
}

void AiCounterObjectAction::validate(CrcString const & ownerName, void * const context) const
{
	// No empty-name exemption here, unlike the behaviour timers; the name is always looked up.
	WARNING(!AiBehaviorGraphQueries::hasCounter(AiBehaviorGraphQueries::getOwner(context), m_counterName), ("%s contains %s for counter [%s], which does not exist in this context", ownerName.getString(), getName(), m_counterName.getString()));
}
