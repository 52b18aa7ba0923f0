/*
 * Holds an ordered list of named, typed fields for an editor to fill, change and read back. Each
 * setter wraps its value in a new entry derived from DataEntryTemplate<T> and stores it with
 * setEntry. Each getter finds the field by name and reads it only when the entry's stored type
 * matches. visit walks the fields in order, and each entry's accept calls the one Visitor
 * operation for its kind. Lists are kept as a vector of sub-encoders plus an element template:
 * setList adds a per-element "organize" selection, and getList applies it and strips it.
 */
#include "shared/data/DataEncoder.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Vector.h"

#include <algorithm>

namespace DataEncoderNamespace
{
	// One value of type T. Kinds that hold the same type of value can be read by each
	// other's getters (a file name through getString, say), as the editor expects.
	template <typename T>
	class DataEntryTemplate : public DataEncoder::DataEntry
	{
	public:
		explicit DataEntryTemplate(T const & value) : m_value(value) {}
		T const & getValue() const { return m_value; }

	protected:
		// Visitor operations that take this value by reference let the editor change it in place.
		T m_value;
	};

	// The kinds that hand their one value straight to their visitor operation.
	template <typename T, auto cms_visit>
	class VisitedDataEntry : public DataEntryTemplate<T>
	{
	public:
		using DataEntryTemplate<T>::DataEntryTemplate;
		// cms_visit is a pointer to a Visitor member function, so each typedef below needs only
		// its value type and its operation to get a working accept.
		void accept(std::string const & name, DataEncoder::Visitor & visitor) override { (visitor.*cms_visit)(name, this->m_value); }
	};

	typedef VisitedDataEntry<DataEncoder, &DataEncoder::Visitor::visitSubEncoder> SubEncoderDataEntry;
	typedef VisitedDataEntry<bool, &DataEncoder::Visitor::visitBoolean> BooleanDataEntry;
	typedef VisitedDataEntry<int, &DataEncoder::Visitor::visitInteger> IntegerDataEntry;
	typedef VisitedDataEntry<float, &DataEncoder::Visitor::visitFloat> FloatDataEntry;
	// String and LongString both store a CrcString and differ only in the operation they call, so
	// getString reads either one.
	typedef VisitedDataEntry<CrcString, &DataEncoder::Visitor::visitString> StringDataEntry;
	typedef VisitedDataEntry<CrcString, &DataEncoder::Visitor::visitLongString> LongStringDataEntry;
	typedef VisitedDataEntry<Vector, &DataEncoder::Visitor::visitVector> VectorDataEntry;
	typedef VisitedDataEntry<PackedArgb, &DataEncoder::Visitor::visitColor> ColorDataEntry;
	typedef VisitedDataEntry<std::shared_ptr<Curve<float>>, &DataEncoder::Visitor::visitFloatCurve> FloatCurveDataEntry;
	typedef VisitedDataEntry<std::shared_ptr<Curve<FloatArgb>>, &DataEncoder::Visitor::visitFloatArgbCurve> FloatArgbCurveDataEntry;

	// The first member is the image set and the second is the icon id, in the order setIcon and
	// visitIcon use them.
	typedef std::pair<std::string, std::string> IconDataValue;

	class IconDataEntry : public DataEntryTemplate<IconDataValue>
	{
	public:
		using DataEntryTemplate::DataEntryTemplate;
		void accept(std::string const & name, DataEncoder::Visitor & visitor) override { visitor.visitIcon(name, m_value.first, m_value.second); }
	};

	class StringSelectionDataEntry : public DataEntryTemplate<CrcString>
	{
	public:
		// setStringSelection passes only -1 or an index it found in choices. An index of -1 stores
		// an empty value instead of indexing the vector.
		StringSelectionDataEntry(std::vector<CrcString> const & choices, int const selectedIndex) :
			DataEntryTemplate(selectedIndex >= 0 ? choices[static_cast<size_t>(selectedIndex)] : CrcString()),
			m_choices(choices),
			m_selectedIndex(selectedIndex)
		{
		}

		// The editor gets the choices and the index, not the stored value. getStringSelection
		// returns that stored value.
		void accept(std::string const & name, DataEncoder::Visitor & visitor) override { visitor.visitStringSelection(name, m_choices, m_selectedIndex); }

	private:
		std::vector<CrcString> m_choices;
		int m_selectedIndex;
	};

	class FileNameDataEntry : public DataEntryTemplate<CrcString>
	{
	public:
		// A null title or directory is stored as an empty string, so the visitor always gets a
		// valid std::string.
		FileNameDataEntry(char const * const dialogTitle, char const * const directory, CrcString const & value, bool const flag) :
			DataEntryTemplate(value),
			m_dialogTitle(dialogTitle ? dialogTitle : ""),
			m_directory(directory ? directory : ""),
			m_flag(flag)
		{
		}

		void accept(std::string const & name, DataEncoder::Visitor & visitor) override { visitor.visitFileName(name, m_dialogTitle, m_directory, m_flag, m_value); }

	private:
		std::string m_dialogTitle;
		std::string m_directory;
		// setFileNameList sets this to true on the list's element template and to false on each
		// element.
		bool m_flag;
	};

	class ListDataEntry : public DataEntryTemplate<std::vector<DataEncoder>>
	{
	public:
		// Only the elements are the readable value. The template is kept apart and only passed to
		// visitList.
		ListDataEntry(DataEncoder const & elementTemplate, std::vector<DataEncoder> const & elements) :
			DataEntryTemplate(elements),
			m_elementTemplate(elementTemplate)
		{
		}

		void accept(std::string const & name, DataEncoder::Visitor & visitor) override { visitor.visitList(name, m_elementTemplate, m_value); }

	private:
		DataEncoder m_elementTemplate;
	};

	// A getter of one kind on a field of another would read the wrong type of value.
	template <typename T>
	bool readDataEntryValue(DataEncoder::DataEntry const * const entry, std::string const & name, T & out)
	{
		// A missing field fails silently. Only a field of the wrong kind raises a warning.
		if (!entry)
			return false;
		// The cast accepts any kind built on DataEntryTemplate<T>. For CrcString that covers
		// string, long string, selection and file name entries.
		auto const * const typed = dynamic_cast<DataEntryTemplate<T> const *>(entry);
		if (!typed)
		{
			WARNING(true, ("DataEncoder: field '%s' holds another kind of value", name.c_str()));
			return false;
		}
		// out is written only on success, so a failed read leaves the caller's default in place.
		out = typed->getValue();
		return true;
	}

	std::vector<CrcString> makeCrcStrings(std::vector<std::string> const & values)
	{
		std::vector<CrcString> result;
		result.reserve(values.size());
		for (std::string const & value : values)
			result.emplace_back(value);
		return result;
	}
}

using namespace DataEncoderNamespace;

// setList adds a field with this name to list elements, and getList compares the chosen text
// against the three choice strings.
char const * const DataEncoder::cms_organize = "organize";
char const * const DataEncoder::cms_organizeNone = "<none>";
char const * const DataEncoder::cms_organizeMoveUp = "<move up>";
char const * const DataEncoder::cms_organizeMoveDown = "<move down>";

DataEncoder::DataEntry::~DataEntry() = default;

DataEncoder::Visitor::~Visitor() = default;

// These do nothing, so a Visitor need not override them.
void DataEncoder::Visitor::visitReserved7(std::string const &)
{
}

void DataEncoder::Visitor::visitReserved10(std::string const &)
{
}

DataEncoder::DataEncoder() = default;
DataEncoder::~DataEncoder() = default;
// The defaulted copy copies the vector of shared pointers, so the copy shares its entry objects
// with the original.
DataEncoder::DataEncoder(DataEncoder const &) = default;
DataEncoder & DataEncoder::operator=(DataEncoder const &) = default;
DataEncoder::DataEncoder(DataEncoder &&) noexcept = default;
DataEncoder & DataEncoder::operator=(DataEncoder &&) noexcept = default;

int DataEncoder::getNumberOfEntries() const
{
	return static_cast<int>(m_entries.size());
}

std::string const & DataEncoder::getEntryName(int const index) const
{
	// An out-of-range index is fatal instead of returning a dummy name.
	FATAL(index < 0 || index >= getNumberOfEntries(), ("DataEncoder::getEntryName: index %d out of range (%d)", index, getNumberOfEntries()));
	return m_entries[static_cast<size_t>(index)].first;
}

bool DataEncoder::hasEntry(std::string const & name) const
{
	return findEntry(name) != nullptr;
}

void DataEncoder::visit(Visitor & visitor) const
{
	for (Entry const & entry : m_entries)
		entry.second->accept(entry.first, visitor);
}

// Replacing an entry keeps its position. For example, setting "a", then "b", then "a" again leaves
// the order a, b with the new value in "a". This keeps names unique, so a lookup by name stops at
// the first match.
void DataEncoder::setEntry(std::string const & name, std::shared_ptr<DataEntry> const & entry)
{
	for (Entry & existing : m_entries)
	{
		if (existing.first == name)
		{
			existing.second = entry;
			return;
		}
	}
	m_entries.emplace_back(name, entry);
}

DataEncoder::DataEntry const * DataEncoder::findEntry(std::string const & name) const
{
	for (Entry const & entry : m_entries)
		if (entry.first == name)
			return entry.second.get();
	return nullptr;
}

void DataEncoder::removeEntry(std::string const & name)
{
	// Only getList calls this. It removes the field from a copy's own vector, so encoders that
	// share the entry object are not affected.
	auto const found = std::find_if(m_entries.begin(), m_entries.end(), [&name](Entry const & entry) { return entry.first == name; });
	if (found != m_entries.end())
		m_entries.erase(found);
}

void DataEncoder::setSubEncoder(std::string const & name, DataEncoder const & value)
{
	setEntry(name, std::make_shared<SubEncoderDataEntry>(value));
}

void DataEncoder::setBoolean(std::string const & name, bool const value)
{
	setEntry(name, std::make_shared<BooleanDataEntry>(value));
}

void DataEncoder::setInteger(std::string const & name, int const value)
{
	setEntry(name, std::make_shared<IntegerDataEntry>(value));
}

void DataEncoder::setFloat(std::string const & name, float const value)
{
	setEntry(name, std::make_shared<FloatDataEntry>(value));
}

void DataEncoder::setString(std::string const & name, CrcString const & value)
{
	setEntry(name, std::make_shared<StringDataEntry>(value));
}

void DataEncoder::setString(std::string const & name, std::string const & value)
{
	// Same kind as the CrcString overload, so both are read back by getString.
	setEntry(name, std::make_shared<StringDataEntry>(CrcString(value)));
}

void DataEncoder::setLongString(std::string const & name, std::string const & value)
{
	setEntry(name, std::make_shared<LongStringDataEntry>(CrcString(value)));
}

void DataEncoder::setIcon(std::string const & name, std::string const & imageSet, std::string const & iconId)
{
	setEntry(name, std::make_shared<IconDataEntry>(IconDataValue(imageSet, iconId)));
}

void DataEncoder::setVector(std::string const & name, Vector const & value)
{
	setEntry(name, std::make_shared<VectorDataEntry>(value));
}

void DataEncoder::setColor(std::string const & name, PackedArgb const value)
{
	setEntry(name, std::make_shared<ColorDataEntry>(value));
}

void DataEncoder::setFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> const & value)
{
	setEntry(name, std::make_shared<FloatCurveDataEntry>(value));
}

void DataEncoder::setFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> const & value)
{
	setEntry(name, std::make_shared<FloatArgbCurveDataEntry>(value));
}

// The first equal choice wins. With choices {x, y, x} and selected x, the index is 0. A value
// found in none of the choices gives -1.
void DataEncoder::setStringSelection(std::string const & name, std::vector<CrcString> const & choices, CrcString const & selected)
{
	int selectedIndex = -1;
	for (size_t i = 0; i < choices.size(); ++i)
	{
		if (choices[i] == selected)
		{
			selectedIndex = static_cast<int>(i);
			break;
		}
	}
	setEntry(name, std::make_shared<StringSelectionDataEntry>(choices, selectedIndex));
}

void DataEncoder::setFileName(std::string const & name, char const * const dialogTitle, char const * const directory, CrcString const & value, bool const flag)
{
	setEntry(name, std::make_shared<FileNameDataEntry>(dialogTitle, directory, value, flag));
}

bool DataEncoder::getSubEncoder(std::string const & name, DataEncoder & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getBoolean(std::string const & name, bool & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getInteger(std::string const & name, int & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getFloat(std::string const & name, float & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getString(std::string const & name, CrcString & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getString(std::string const & name, std::string & out) const
{
	// Reads through the CrcString overload, so every kind that getString accepts also converts
	// here.
	CrcString value;
	if (!getString(name, value))
		return false;
	out = value.getStdString();
	return true;
}

bool DataEncoder::getIcon(std::string const & name, std::string & imageSet, std::string & iconId) const
{
	IconDataValue icon;
	// The pair is read into a local, so neither output is touched when the read fails.
	if (!readDataEntryValue(findEntry(name), name, icon))
		return false;
	imageSet = icon.first;
	iconId = icon.second;
	return true;
}

bool DataEncoder::getVector(std::string const & name, Vector & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getColor(std::string const & name, PackedArgb & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> & out) const
{
	return readDataEntryValue(findEntry(name), name, out);
}

bool DataEncoder::getStringSelection(std::string const & name, CrcString & out) const
{
	// Returns the selected string, which is empty when nothing was selected.
	return getString(name, out);
}

bool DataEncoder::getStringSelection(std::string const & name, std::string & out) const
{
	return getString(name, out);
}

bool DataEncoder::getFileName(std::string const & name, CrcString & out) const
{
	// Reads through getString, so any CrcString-holding kind under this name is accepted, not only
	// file names.
	return getString(name, out);
}

void DataEncoder::setList(std::string const & name, DataEncoder const & elementTemplate, std::vector<DataEncoder> const & elements)
{
	size_t const count = elements.size();
	// Only the first element is checked. If its last field is already "organize", the list is
	// taken to come back from an editor with its choices in place and is stored unchanged.
	bool const organized = count >= 2 && !elements.front().m_entries.empty() && elements.front().m_entries.back().first == cms_organize;
	// A list of zero or one elements has nothing to reorder, so it gets no choices.
	if (count < 2 || organized)
	{
		setEntry(name, std::make_shared<ListDataEntry>(elementTemplate, elements));
		return;
	}

	// The choices go on copies, so the caller's elements stay unchanged. An element without the
	// field gets it appended last, which is what the check on the last field detects.
	std::vector<DataEncoder> extended(elements);
	for (size_t i = 0; i < count; ++i)
	{
		std::vector<CrcString> choices;
		choices.emplace_back(cms_organizeNone);
		// For three elements the choices are {none, move down}, then {none, move up, move down},
		// then {none, move up}. The first element cannot move up and the last cannot move down.
		if (i != 0)
			choices.emplace_back(cms_organizeMoveUp);
		if (i != count - 1)
			choices.emplace_back(cms_organizeMoveDown);
		extended[i].setStringSelection(cms_organize, choices, CrcString(cms_organizeNone));
	}
	setEntry(name, std::make_shared<ListDataEntry>(elementTemplate, extended));
}

void DataEncoder::setStringList(std::string const & name, std::string const & elementName, std::vector<CrcString> const & values)
{
	DataEncoder elementTemplate;
	elementTemplate.setString(elementName, CrcString());
	// Elements start empty, and each one gets one string field named elementName.
	std::vector<DataEncoder> elements(values.size());
	for (size_t i = 0; i < values.size(); ++i)
		elements[i].setString(elementName, values[i]);
	// Plain string lists carry no "organize" choices.
	setEntry(name, std::make_shared<ListDataEntry>(elementTemplate, elements));
}

void DataEncoder::setStringList(std::string const & name, std::string const & elementName, std::vector<std::string> const & values)
{
	setStringList(name, elementName, makeCrcStrings(values));
}

void DataEncoder::setStringSelectionList(std::string const & name, std::string const & elementName, std::vector<CrcString> const & choices, std::vector<CrcString> const & values)
{
	DataEncoder elementTemplate;
	elementTemplate.setStringSelection(elementName, choices, CrcString());
	std::vector<DataEncoder> elements(values.size());
	for (size_t i = 0; i < values.size(); ++i)
		elements[i].setStringSelection(elementName, choices, values[i]);
	// Unlike plain string lists, selection lists go through setList, so two or more elements get
	// "organize" choices.
	setList(name, elementTemplate, elements);
}

void DataEncoder::setFileNameList(std::string const & name, std::string const & elementName, char const * const dialogTitle, char const * const directory, std::vector<CrcString> const & values)
{
	DataEncoder elementTemplate;
	elementTemplate.setFileName(elementName, dialogTitle, directory, CrcString(), true);
	std::vector<DataEncoder> elements(values.size());
	for (size_t i = 0; i < values.size(); ++i)
		elements[i].setFileName(elementName, dialogTitle, directory, values[i], false);
	// Goes through setList, so file name lists of two or more elements also get "organize"
	// choices.
	setList(name, elementTemplate, elements);
}

bool DataEncoder::getList(std::string const & name, std::vector<DataEncoder> & out) const
{
	// out becomes a copy of the stored elements. Changes below touch only this copy.
	if (!readDataEntryValue(findEntry(name), name, out))
		return false;

	// One pass: each position is visited once, whatever element a swap has put there.
	size_t const count = out.size();
	for (size_t i = 0; i < count; ++i)
	{
		CrcString choice;
		// Elements without the field, such as those of short lists or plain string lists, pass
		// through unchanged.
		if (!out[i].hasEntry(cms_organize) || !out[i].getStringSelection(cms_organize, choice))
			continue;
		// The field is removed before any swap, so every returned element is free of it.
		out[i].removeEntry(cms_organize);
		// For [A(none), B(move up), C(none)], B swaps with A at position 1, giving [B, A, C]. The
		// position checks guard against choices that cannot apply.
		if (choice.getStdString() == cms_organizeMoveUp && i > 0)
			std::swap(out[i], out[i - 1]);
		else if (choice.getStdString() == cms_organizeMoveDown && i + 1 < count)
			std::swap(out[i], out[i + 1]);
	}
	return true;
}

bool DataEncoder::getStringList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const
{
	std::vector<DataEncoder> elements;
	if (!getList(name, elements))
		return false;
	// out is cleared only after the list read succeeds. Elements without a string under
	// elementName are skipped, so out can be shorter than the list.
	out.clear();
	for (DataEncoder const & element : elements)
	{
		CrcString value;
		if (element.getString(elementName, value))
			out.push_back(value);
	}
	return true;
}

bool DataEncoder::getStringList(std::string const & name, std::string const & elementName, std::vector<std::string> & out) const
{
	std::vector<CrcString> values;
	if (!getStringList(name, elementName, values))
		return false;
	out.clear();
	for (CrcString const & value : values)
		out.push_back(value.getStdString());
	return true;
}

bool DataEncoder::getStringSelectionList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const
{
	// A selection element stores its selected string, so a string-list read returns the
	// selections. An element with nothing selected returns an empty string.
	return getStringList(name, elementName, out);
}

bool DataEncoder::getFileNameList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const
{
	// A file name is read as a string.
	std::vector<CrcString> values;
	if (!getStringList(name, elementName, values))
		return false;
	out.clear();
	for (CrcString const & value : values)
	{
		// An empty name stays one entry: a list read from a file may hold one.
		if (value.getStdString().empty())
		{
			out.emplace_back();
			continue;
		}
		std::vector<std::string> parts;
		// A value such as "a|b" adds the two names as separate entries.
		StringUtilities::split(value.getStdString(), "|", parts);
		for (std::string const & part : parts)
			out.emplace_back(part);
	}
	return true;
}
