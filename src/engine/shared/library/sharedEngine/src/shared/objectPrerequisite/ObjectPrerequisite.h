#ifndef INCLUDED_ObjectPrerequisite_H
#define INCLUDED_ObjectPrerequisite_H

#include "shared/core/Types.h"

#include <memory>
#include <string>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileWriteInterface;
class Object;

// A data-driven condition on an object. Templates hold lists of them (an action runs, a
// quest is offered, an ability is usable only when all are satisfied). Each kind registers
// under a four-character tag with the ObjectPrerequisiteFactory; prerequisites read from data
// are immutable and shared.
//
// The context of the editor and validation operations is opaque: callers pass it through
// unchanged to nested prerequisites.
class ObjectPrerequisite
{
public:
	typedef std::vector<std::shared_ptr<ObjectPrerequisite const>> List;

	// Comparison types of the comparing kinds: their names in data files, their symbols in
	// the editor.
	enum ComparisonType
	{
		CT_false = 0,
		CT_equal = 1,
		CT_notEqual = 2,
		CT_less = 3,
		CT_lessEqual = 4,
		CT_greater = 5,
		CT_greaterEqual = 6
	};

	static void installComparisonTables();
	// Fatal for a type outside the table.
	static std::string const & getComparisonName(int32 type);
	// The type of a name, compared without regard to case; fatal for any other text.
	static int32 getComparisonType(std::string const & name, CrcString const & ownerName);
	// The empty name for a type outside the table.
	static CrcString const & getComparisonSymbol(int32 type);
	// 0 for "(null)" and for any text that is no symbol.
	static int32 getComparisonTypeFromSymbol(CrcString const & symbol);
	static std::vector<CrcString> const & getComparisonSymbols();
	// False for the type "false" and for any type outside the table; a value or threshold
	// that is no number holds for "notEqual", "less" and "lessEqual" alone.
	static bool compareFloats(float value, int32 type, float threshold);
	// The value on the left, rhs on the right, signed; false for "false" and any type outside the table.
	static bool compareIntegers(int32 value, int32 type, int32 rhs);

	// True when no non-empty entry fails; stops at the first that does. Empty entries are
	// skipped, so an empty list is satisfied.
	static bool isSatisfied(List const & prerequisites, Object const & object);
	static void callValidate(std::shared_ptr<ObjectPrerequisite const> const & prerequisite, CrcString const & ownerName, void * context);

	ObjectPrerequisite();
	virtual ~ObjectPrerequisite();
	ObjectPrerequisite(ObjectPrerequisite const &) = delete;
	ObjectPrerequisite & operator=(ObjectPrerequisite const &) = delete;

	virtual bool isSatisfied(Object const & object) const = 0;
	virtual std::string describe() const = 0;
	// The kind's registered name.
	virtual char const * getName() const = 0;
	virtual void encodeData(DataEncoder & encoder, void * context) const = 0;
	virtual void decodeData(DataEncoder const & encoder, void * context) = 0;
	// The kind's own form.
	virtual void write(DataFileWriteInterface & writer) const = 0;
	// Problems of the prerequisite's data, as warnings naming the owner.
	virtual void validate(CrcString const & ownerName, void * context) const = 0;
};

#endif
