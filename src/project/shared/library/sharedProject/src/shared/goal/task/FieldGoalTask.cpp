/*
 * Implements three reusable goal task shapes: one with no field, one holding a single name and one
 * holding a single int32. Each shape reads and writes the field in one versioned chunk under the
 * tag of its kind. The name and number shapes take their tag, field label, editor style and
 * validator from a Kind that they keep by reference, so that Kind must outlive every task built
 * from it. Subclasses supply the Kind or tag through the protected constructors.
 */
#include "shared/goal/task/FieldGoalTask.h"

#include "shared/data/DataEncoder.h"
#include "shared/inventory/EquipmentSlotTable.h"

#include <string>

FieldlessGoalTask::FieldlessGoalTask(Tag const tag) :
	m_tag(tag)
{
}

FieldlessGoalTask::FieldlessGoalTask(Tag const tag, DataFileReadInterface & reader) :
	m_tag(tag)
{
	// Reads the version chunk under the subclass's tag, with nothing inside it.
	readVersionChunk(reader, m_tag, [] {});
}

Tag FieldlessGoalTask::getTag() const
{
	return m_tag;
}

void FieldlessGoalTask::validate(CrcString const &, CrcString const &) const
{
}

void FieldlessGoalTask::write(DataFileWriteInterface & writer) const
{
	// Writes an empty version chunk under the same tag the reader expects.
	writeVersionChunk(writer, m_tag, [] {});
}

void FieldlessGoalTask::encodeData(DataEncoder &) const
{
}

void FieldlessGoalTask::decodeData(DataEncoder const &)
{
}

// ======================================================================

NameFieldGoalTask::NameFieldGoalTask(Kind const & kind, CrcString const & name) :
	m_kind(kind),
	m_name(name)
{
}

NameFieldGoalTask::NameFieldGoalTask(Kind const & kind, DataFileReadInterface & reader) :
	m_kind(kind),
	m_name()
{
	readVersionChunk(reader, getTag(), [this, &reader] { reader.readString(m_name); });
}

CrcString const & NameFieldGoalTask::getName() const
{
	return m_name;
}

Tag NameFieldGoalTask::getTag() const
{
	return m_kind.tag;
}

void NameFieldGoalTask::validate(CrcString const & sequenceName, CrcString const & goalId) const
{
	// Kind::validate is called without a null check, so every name kind must supply one.
	m_kind.validate(m_name, makeValidationContext(sequenceName, goalId));
}

void NameFieldGoalTask::write(DataFileWriteInterface & writer) const
{
	// m_kind.fieldName labels the written field and also names the editor entry.
	writeVersionChunk(writer, getTag(), [this, &writer] { writer.writeString(m_name.getString(), m_kind.fieldName); });
}

void NameFieldGoalTask::encodeData(DataEncoder & encoder) const
{
	// The kind's entry style decides which editor control carries the name. decodeData must use
	// the same case so the value is read back from the same control.
	switch (m_kind.entry)
	{
	case Entry::String:
		encoder.setString(m_kind.fieldName, m_name);
		break;
	case Entry::EquipmentSlot:
		// The choices are EquipmentSlotTable's slots, and the current name is selected among them.
		encoder.setStringSelection(m_kind.fieldName, EquipmentSlotTable::getSlots(), m_name);
		break;
	case Entry::FileName:
		encoder.setFileName(m_kind.fieldName, m_kind.dialogTitle, m_kind.directory, m_name, false);
		break;
	}
}

void NameFieldGoalTask::decodeData(DataEncoder const & encoder)
{
	switch (m_kind.entry)
	{
	case Entry::String:
		encoder.getString(m_kind.fieldName, m_name);
		break;
	case Entry::EquipmentSlot:
		encoder.getStringSelection(m_kind.fieldName, m_name);
		break;
	case Entry::FileName:
		encoder.getFileName(m_kind.fieldName, m_name);
		break;
	}
}

// ======================================================================

NumberFieldGoalTask::NumberFieldGoalTask(Kind const & kind) :
	m_kind(kind),
	m_value(kind.defaultValue)
{
}

NumberFieldGoalTask::NumberFieldGoalTask(Kind const & kind, DataFileReadInterface & reader) :
	m_kind(kind),
	m_value(kind.defaultValue)
{
	// m_value starts at the kind's default, and the int32 read from the chunk then replaces it.
	readVersionChunk(reader, getTag(), [this, &reader] { m_value = reader.readInt32(); });
}

int32 NumberFieldGoalTask::getValue() const
{
	return m_value;
}

Tag NumberFieldGoalTask::getTag() const
{
	return m_kind.tag;
}

void NumberFieldGoalTask::validate(CrcString const & sequenceName, CrcString const & goalId) const
{
	// A kind with a null validator checks nothing.
	if (m_kind.validate)
		m_kind.validate(m_value, sequenceName, goalId);
}

void NumberFieldGoalTask::write(DataFileWriteInterface & writer) const
{
	writeVersionChunk(writer, getTag(), [this, &writer] { writer.writeInt32(m_value, m_kind.fieldName); });
}

void NumberFieldGoalTask::encodeData(DataEncoder & encoder) const
{
	// A kind without choices is edited as a plain integer.
	if (m_kind.choices.empty())
	{
		encoder.setInteger(m_kind.fieldName, m_value);
		return;
	}
	std::vector<CrcString> choices;
	for (char const * const choice : m_kind.choices)
		choices.emplace_back(choice);
	// A number read from a file may lie outside the list: nothing is selected then.
	bool const inRange = m_value >= 0 && m_value < static_cast<int32>(choices.size());
	// For example, with choices {"off", "on"} a value of 1 selects "on". A value of 2 or -1
	// selects the empty string.
	encoder.setStringSelection(m_kind.fieldName, choices, inRange ? choices[static_cast<size_t>(m_value)] : CrcString());
}

void NumberFieldGoalTask::decodeData(DataEncoder const & encoder)
{
	if (m_kind.choices.empty())
	{
		int value = 0;
		// The integer is copied only when the entry was read, so a missing entry keeps the current
		// value.
		if (encoder.getInteger(m_kind.fieldName, value))
			m_value = value;
		return;
	}
	std::string text;
	if (!encoder.getStringSelection(m_kind.fieldName, text))
		return;
	// Maps the text to its index in the list. For example, "on" in {"off", "on"} gives 1. Text
	// that matches no choice keeps the current value. Because the loop does not stop at the first
	// match, a text listed twice takes the later index.
	for (size_t index = 0; index < m_kind.choices.size(); ++index)
		if (text == m_kind.choices[index])
			m_value = static_cast<int32>(index);
}
