/*
 * Sets whether an object is targetable for friendly or for enemy targeting by firing
 * ChangeTargetabilityEvent on it. The type is stored as a number, 0 for "friendly" and 1 for
 * "enemy". It is written as a uint32 followed by a bool in the "0000" chunk of a "CTGO" form, and
 * the editor shows it as a choice between the two names.
 */
#include "shared/ability/objectAction/ChangeTargetabilityObjectAction.h"

#include "shared/ability/TargetabilityEvents.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/CrcString.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

#include <vector>

namespace ChangeTargetabilityObjectActionNamespace
{
	Tag const cms_targetabilityVersion = makeTag("0000");
	char const * const cs_targetTypeLabel = "targetType";
	char const * const cs_targetableLabel = "targetable";
	// The stored type indexes this table, so index 0 is friendly and index 1 is enemy.
	char const * const cs_targetTypeNames[] = {"friendly", "enemy"};

	char const * getTargetTypeName(uint32 const type)
	{
		// Types 2 and above have no name and give the empty string.
		return type < 2 ? cs_targetTypeNames[type] : "";
	}
}

using namespace ChangeTargetabilityObjectActionNamespace;

Tag const ChangeTargetabilityObjectAction::cms_tag = makeTag("CTGO");
char const * const ChangeTargetabilityObjectAction::cms_name = "ChangeTargetabilityObjectAction";

// New actions default to enemy targeting and not targetable.
ChangeTargetabilityObjectAction::ChangeTargetabilityObjectAction() :
	GameObjectAction(),
	m_targetType(1),
	m_targetable(false)
{
}

uint32 ChangeTargetabilityObjectAction::getTargetType() const
{
	return m_targetType;
}

bool ChangeTargetabilityObjectAction::isTargetable() const
{
	return m_targetable;
}

void ChangeTargetabilityObjectAction::perform(Object & object) const
{
	// The event takes the type as a signed value.
	ChangeTargetabilityEvent::fire(object, static_cast<int32>(m_targetType), m_targetable);
}

void ChangeTargetabilityObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_targetabilityVersion);
	writer.writeUint32(m_targetType, cs_targetTypeLabel);
	writer.writeBool(m_targetable, cs_targetableLabel);
	ChunkForm::exit(writer);
}

void ChangeTargetabilityObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_targetabilityVersion);
	m_targetType = reader.readUint32();
	m_targetable = reader.readBool();
	ChunkForm::exit(reader);
}

void ChangeTargetabilityObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	std::string name;
	if (encoder.getStringSelection(cs_targetTypeLabel, name))
		m_targetType = name == cs_targetTypeNames[0] ? 0 : 1;
	encoder.getBoolean(cs_targetableLabel, m_targetable);
}

void ChangeTargetabilityObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	std::vector<CrcString> const choices{CrcString(cs_targetTypeNames[0]), CrcString(cs_targetTypeNames[1])};
	encoder.setStringSelection(cs_targetTypeLabel, choices, CrcString(getTargetTypeName(m_targetType)));
	encoder.setBoolean(cs_targetableLabel, m_targetable);
}

std::string ChangeTargetabilityObjectAction::describe() const
{
	char buffer[1024];
	// For example, type 0 with targetable set gives "ChangeTargetabilityObjectAction friendly
	// true".
	return FormattedString<1024>::sprintf(buffer, "%s %s %s", cms_name, getTargetTypeName(m_targetType), m_targetable ? "true" : "false");
}

// There are no checks, so every stored type and flag is accepted.
void ChangeTargetabilityObjectAction::validate(CrcString const &, void *) const
{
}
