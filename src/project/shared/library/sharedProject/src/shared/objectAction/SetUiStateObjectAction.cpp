/*
 * Holds a user-interface state name and an integer value, and moves them between the chunk file
 * (write and load), the editor encoder (encodeData and decodeData) and a one-line description.
 * Performing does nothing on this object, and validation checks nothing.
 */
#include "shared/objectAction/SetUiStateObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

Tag const SetUiStateObjectAction::cms_tag = makeTag("SUSA");
char const * const SetUiStateObjectAction::cms_name = "SetUiStateObjectAction";

void SetUiStateObjectAction::perform(Object &) const
{
}

void SetUiStateObjectAction::write(DataFileWriteInterface & writer) const
{
	// write and load must keep the same layout: chunk version 0000, the name, then the 32-bit
	// value.
	ChunkForm::insert(writer, cms_tag, makeTag("0000"));
	writer.writeString(m_stateName, "stateName");
	writer.writeInt32(m_stateValue, "stateValue");
	ChunkForm::exit(writer);
}

void SetUiStateObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, makeTag("0000"));
	reader.readString(m_stateName);
	m_stateValue = reader.readInt32();
	ChunkForm::exit(reader);
}

void SetUiStateObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	encoder.getString("stateName", m_stateName);
	// The value changes only when getInteger returns true, so an absent key keeps the current
	// value, which is 0 on a new action.
	int value = 0;
	if (encoder.getInteger("stateValue", value))
		m_stateValue = value;
}

void SetUiStateObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setString("stateName", m_stateName);
	encoder.setInteger("stateValue", m_stateValue);
}

std::string SetUiStateObjectAction::describe() const
{
	char buffer[1024];
	// Example: name "tab" with value 3 gives "SetUiStateObjectAction tab 3".
	return FormattedString<1024>::sprintf(buffer, "%s %s %d", cms_name, m_stateName.getString(), m_stateValue);
}

void SetUiStateObjectAction::validate(CrcString const &, void *) const
{
}
