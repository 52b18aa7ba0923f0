#ifndef INCLUDED_FieldGoalTask_H
#define INCLUDED_FieldGoalTask_H

#include "shared/core/Types.h"
#include "shared/goal/GoalTask.h"

#include <vector>

// The three shapes most goal task kinds share, each kind described by a constant Kind:
// no field, one name, or one 32-bit signed number. Each is one form of the kind's tag:
//
//   FORM <tag> > CHUNK "0000" (nothing, the name as a string, or the number as an int32)

class FieldlessGoalTask : public GoalTask
{
public:
	Tag getTag() const override;
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

protected:
	explicit FieldlessGoalTask(Tag tag);
	FieldlessGoalTask(Tag tag, DataFileReadInterface & reader);

private:
	Tag m_tag;
};

// ======================================================================

class NameFieldGoalTask : public GoalTask
{
public:
	enum class Entry
	{
		String,
		// A selection among EquipmentSlotTable's slots.
		EquipmentSlot,
		FileName
	};

	struct Kind
	{
		Tag tag;
		char const * fieldName;
		Entry entry;
		// For Entry::FileName.
		char const * dialogTitle;
		char const * directory;
		// Warns about the name; context is makeValidationContext's text.
		void (*validate)(CrcString const & name, CrcString const & context);
	};

	CrcString const & getName() const;

	Tag getTag() const override;
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

protected:
	NameFieldGoalTask(Kind const & kind, CrcString const & name);
	NameFieldGoalTask(Kind const & kind, DataFileReadInterface & reader);

private:
	Kind const & m_kind;
	CrcString m_name;
};

// ======================================================================

class NumberFieldGoalTask : public GoalTask
{
public:
	struct Kind
	{
		Tag tag;
		char const * fieldName;
		int32 defaultValue;
		// The editor's texts for 0, 1, ...; empty for a plain integer entry.
		std::vector<char const *> choices;
		// Null for a kind that checks nothing.
		void (*validate)(int32 value, CrcString const & sequenceName, CrcString const & goalId);
	};

	int32 getValue() const;

	Tag getTag() const override;
	void validate(CrcString const & sequenceName, CrcString const & goalId) const override;
	void write(DataFileWriteInterface & writer) const override;
	// A number outside the choices selects nothing; decoding a text of no choice keeps the
	// number.
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

protected:
	explicit NumberFieldGoalTask(Kind const & kind);
	NumberFieldGoalTask(Kind const & kind, DataFileReadInterface & reader);

private:
	Kind const & m_kind;
	int32 m_value;
};

#endif
