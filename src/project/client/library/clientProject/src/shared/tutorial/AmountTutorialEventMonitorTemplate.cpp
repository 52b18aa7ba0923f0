/*
 * Holds the single float amount shared by the amount-monitor kinds and moves it between three
 * forms: the chunked data file (read by the reader constructor, written by write), the data
 * encoder under the kind's value name, and getValue/setValue. The Kind is kept by reference, so
 * each kind must pass one that outlives its templates, as the static cms_kind of each subclass
 * does.
 */
#include "shared/tutorial/AmountTutorialEventMonitorTemplate.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AmountTutorialEventMonitorTemplateNamespace
{
	// The same version is entered on read and inserted on write, so files written here can be read
	// back by the reader constructor.
	Tag const cs_amountFormVersion = makeTag("0000");
}

using namespace AmountTutorialEventMonitorTemplateNamespace;

AmountTutorialEventMonitorTemplate::AmountTutorialEventMonitorTemplate(Kind const & kind, float const value) :
	m_kind(kind),
	m_value(value)
{
}

AmountTutorialEventMonitorTemplate::AmountTutorialEventMonitorTemplate(Kind const & kind, DataFileReadInterface & reader) :
	m_kind(kind),
	m_value(0.0f)
{
	ChunkForm::enter(reader, m_kind.tag, cs_amountFormVersion);
	// The float is taken without a range check; negative amounts are left to validate.
	m_value = reader.readFloat();
	ChunkForm::exit(reader);
}

AmountTutorialEventMonitorTemplate::~AmountTutorialEventMonitorTemplate() = default;

void AmountTutorialEventMonitorTemplate::validate(CrcString const & ownerName) const
{
	// A negative amount only warns and is kept; 0 passes.
	WARNING(m_value < 0.0f, ("%s: %s event monitor has a negative value for %s", ownerName.getString(), m_kind.displayName, m_kind.valueName));
}

void AmountTutorialEventMonitorTemplate::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, m_kind.tag, cs_amountFormVersion);
	// The value's name is also the encoder key, e.g. "Required Zoom" for the zoom kind.
	writer.writeFloat(m_value, m_kind.valueName);
	ChunkForm::exit(writer);
}

void AmountTutorialEventMonitorTemplate::encodeData(DataEncoder & encoder) const
{
	encoder.setFloat(m_kind.valueName, m_value);
}

void AmountTutorialEventMonitorTemplate::decodeData(DataEncoder const & encoder)
{
	// Reads under the same key that encodeData writes, so a round trip through the encoder
	// restores the amount.
	encoder.getFloat(m_kind.valueName, m_value);
}

char const * AmountTutorialEventMonitorTemplate::getName() const
{
	return m_kind.displayName;
}

float AmountTutorialEventMonitorTemplate::getValue() const
{
	return m_value;
}

void AmountTutorialEventMonitorTemplate::setValue(float const value)
{
	m_value = value;
}
