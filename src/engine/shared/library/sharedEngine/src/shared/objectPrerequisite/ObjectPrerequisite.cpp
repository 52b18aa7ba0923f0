/*
 * Holds the comparison tables shared by the comparing kinds, plus the list-level helpers.
 * installComparisonTables fills the name map and the symbol vector, both keyed by ComparisonType.
 * Until it runs, every name lookup is fatal and every symbol lookup gives the empty name or
 * CT_false. compareFloats and compareIntegers share one template, and the list form of isSatisfied
 * requires every non-empty entry to hold.
 */
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"

#include <map>

namespace ObjectPrerequisiteNamespace
{
	std::map<int32, std::string> ms_comparisonNames;
	// Indexed by ComparisonType value. getComparisonSymbol and getComparisonTypeFromSymbol convert
	// by position, so the order must match the enum.
	std::vector<CrcString> ms_comparisonSymbols;

	std::string const cms_invalidComparisonName("invalid");

	// The value on the left; false for the type "false" and for any type outside the table.
	// "less" and "lessEqual" are the negations of "greaterEqual" and "greater", so that a
	// float that is no number holds for them as for "notEqual".
	template <typename Value>
	bool compareValues(Value const value, int32 const type, Value const rhs)
	{
		switch (type)
		{
		case ObjectPrerequisite::CT_equal:
			return value == rhs;
		case ObjectPrerequisite::CT_notEqual:
			return value != rhs;
		case ObjectPrerequisite::CT_less:
			// For example, a NaN value against 1: value >= rhs is false, so less is true, while
			// greater and greaterEqual are both false.
			return !(value >= rhs);
		case ObjectPrerequisite::CT_lessEqual:
			return !(value > rhs);
		case ObjectPrerequisite::CT_greater:
			return value > rhs;
		case ObjectPrerequisite::CT_greaterEqual:
			return value >= rhs;
		default:
			return false;
		}
	}
}

using namespace ObjectPrerequisiteNamespace;

void ObjectPrerequisite::installComparisonTables()
{
	ms_comparisonNames = {
		{CT_false, "false"},
		{CT_equal, "equal"},
		{CT_notEqual, "notEqual"},
		{CT_less, "less"},
		{CT_lessEqual, "lessEqual"},
		{CT_greater, "greater"},
		{CT_greaterEqual, "greaterEqual"}
	};
	ms_comparisonSymbols = {
		CrcString("(null)"),
		CrcString("=="),
		CrcString("!="),
		CrcString("<"),
		CrcString("<="),
		CrcString(">"),
		CrcString(">=")
	};
}

std::string const & ObjectPrerequisite::getComparisonName(int32 const type)
{
	auto const entry = ms_comparisonNames.find(type);
	if (entry != ms_comparisonNames.end())
		return entry->second;

	FATAL(true, ("ObjectPrerequisite::getComparisonName:  Unknown comparison type."));
	return cms_invalidComparisonName;
}

int32 ObjectPrerequisite::getComparisonType(std::string const & name, CrcString const & ownerName)
{
	// A linear scan of the seven entries that returns the first match ignoring case, so "LESS"
	// gives CT_less.
	for (auto const & entry : ms_comparisonNames)
		if (StringUtilities::compareNoCase(entry.second, name) == 0)
			return entry.first;

	FATAL(true, ("%s: unknown compare function %s", ownerName.getString(), name.c_str()));
	return CT_false;
}

CrcString const & ObjectPrerequisite::getComparisonSymbol(int32 const type)
{
	// The bounds check makes negative types and types past the table give the empty name instead
	// of reading outside the vector.
	if (type < 0 || type >= static_cast<int32>(ms_comparisonSymbols.size()))
		return CrcString::empty;
	return ms_comparisonSymbols[static_cast<size_t>(type)];
}

int32 ObjectPrerequisite::getComparisonTypeFromSymbol(CrcString const & symbol)
{
	// The first symbol is the type "false", which is also the answer for no match.
	for (size_t i = 1; i < ms_comparisonSymbols.size(); ++i)
		if (ms_comparisonSymbols[i] == symbol)
			return static_cast<int32>(i);
	return CT_false;
}

std::vector<CrcString> const & ObjectPrerequisite::getComparisonSymbols()
{
	return ms_comparisonSymbols;
}

bool ObjectPrerequisite::compareFloats(float const value, int32 const type, float const threshold)
{
	return compareValues(value, type, threshold);
}

bool ObjectPrerequisite::compareIntegers(int32 const value, int32 const type, int32 const rhs)
{
	return compareValues(value, type, rhs);
}

bool ObjectPrerequisite::isSatisfied(List const & prerequisites, Object const & object)
{
	for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : prerequisites)
		if (prerequisite && !prerequisite->isSatisfied(object))
			return false;
	return true;
}

void ObjectPrerequisite::callValidate(std::shared_ptr<ObjectPrerequisite const> const & prerequisite, CrcString const & ownerName, void * const context)
{
	// An empty operand is not validated, so nothing is reported for it.
	if (prerequisite)
		prerequisite->validate(ownerName, context);
}

ObjectPrerequisite::ObjectPrerequisite() = default;

ObjectPrerequisite::~ObjectPrerequisite() = default;
