/*
 * A text parameter: a type index from UiParameterTable plus a label. It is read and written as a
 * PARM form holding a single 0000 chunk, and exposed through a DataEncoder. The type is stored by
 * name, and getTypeIndex maps it back when read. validate checks the label against what
 * UiParameterTable holds for the type and domain, and only warns.
 */
#include "shared/userInterface/UiParameter.h"

#include "shared/userInterface/UiParameterTable.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"

namespace UiParameterNamespace
{
	Tag const cms_parameterFormTag = makeTag("PARM");
	Tag const cms_parameterVersionTag = makeTag("0000");

	char const * const cms_typeEntryName = "Type";
	char const * const cms_labelEntryName = "Label";
}

using namespace UiParameterNamespace;

// A default parameter is literal text with an empty label.
UiParameter::UiParameter() :
	m_type(UiParameterTable::T_text),
	m_label()
{
}

UiParameter::UiParameter(uint32 const type, CrcString const & label) :
	m_type(type),
	m_label(label)
{
}

UiParameter::UiParameter(DataFileReadInterface & reader) :
	UiParameter()
{
	reader.enterForm(cms_parameterFormTag);
	if (reader.getCurrentTag() != cms_parameterVersionTag)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// The version tag is itself the data chunk; PARM holds no separate DATA chunk.
	reader.enterChunk(cms_parameterVersionTag);
	{
		CrcString typeName;
		reader.readString(typeName);
		m_type = UiParameterTable::getTypeIndex(typeName);
		reader.readString(m_label);
	}
	reader.exitChunk();
	reader.exitForm();
}

uint32 UiParameter::getType() const
{
	return m_type;
}

CrcString const & UiParameter::getLabel() const
{
	return m_label;
}

void UiParameter::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_parameterFormTag);
	writer.insertChunk(cms_parameterVersionTag);
	// The type is written by name, so stored files do not depend on the numbering of type indices.
	writer.writeString(UiParameterTable::getTypeName(m_type), cms_typeEntryName);
	writer.writeString(m_label, cms_labelEntryName);
	writer.exitChunk();
	writer.exitForm();
}

void UiParameter::encodeData(DataEncoder & encoder, CrcString const & domain) const
{
	encoder.setStringSelection(cms_typeEntryName, UiParameterTable::getTypeNames(), UiParameterTable::getTypeName(m_type));
	if (m_type == UiParameterTable::T_text)
		encoder.setString(cms_labelEntryName, m_label);
	else
		encoder.setStringSelection(cms_labelEntryName, UiParameterTable::getLabels(m_type, domain), m_label);
}

void UiParameter::decodeData(DataEncoder const & encoder)
{
	CrcString typeName;
	// The type changes only when the encoder holds a type selection. The label is read as plain
	// text whatever the type, and the result of that read is ignored.
	if (encoder.getStringSelection(cms_typeEntryName, typeName))
		m_type = UiParameterTable::getTypeIndex(typeName);
	static_cast<void>(encoder.getString(cms_labelEntryName, m_label));
}

void UiParameter::validate(CrcString const & domain, CrcString const & pageName, std::string const & controlPath) const
{
	// Literal text has no list to check against, so the only warning for it is an empty label.
	if (m_type == UiParameterTable::T_text)
	{
		WARNING(m_label.isEmpty(), ("UiParameter::validate(%s): T_text parameter empty for '%s'", pageName.getString(), controlPath.c_str()));
		return;
	}
	WARNING(!UiParameterTable::hasLabel(m_type, domain, m_label), ("UiParameter::validate(%s): '%s' unknown %s parameter '%s'", pageName.getString(), controlPath.c_str(), UiParameterTable::getTypeName(m_type).getString(), m_label.getString()));
}
