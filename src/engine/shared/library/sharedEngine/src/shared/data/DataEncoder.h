#ifndef INCLUDED_DataEncoder_H
#define INCLUDED_DataEncoder_H

#include "shared/core/CrcString.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class FloatArgb;
class PackedArgb;
class Vector;
template <typename T> class Curve;

// The editable fields of a definition: encodeData fills an encoder with the current values,
// an editor changes them, and decodeData reads them back. Fields are named, typed and kept
// in insertion order; setting an existing name replaces that field in place. The encoder
// has no file or wire form.
//
// An encoder is a value: copies share their (never changed) entries, and every setter makes
// a new entry. A getter answers false, leaving its output alone, when the field is missing
// or holds another kind of value.
//
// Lists: setList gives every element of a list of two or more an "organize" choice
// ("<none>", "<move up>", "<move down>"); getList applies the choices once, from the first
// position to the last, and strips them, so an editor can reorder a list.
class DataEncoder
{
public:
	class Visitor;

	class DataEntry
	{
	public:
		virtual ~DataEntry();
		virtual void accept(std::string const & name, Visitor & visitor) = 0;
	};

	// The editor's side. Each kind of field calls its operation with the field's name first.
	class Visitor
	{
	public:
		virtual ~Visitor();
		virtual void visitSubEncoder(std::string const & name, DataEncoder & value) = 0;
		virtual void visitBoolean(std::string const & name, bool value) = 0;
		virtual void visitInteger(std::string const & name, int value) = 0;
		virtual void visitFloat(std::string const & name, float value) = 0;
		virtual void visitString(std::string const & name, CrcString & value) = 0;
		virtual void visitLongString(std::string const & name, CrcString & value) = 0;
		// No kind of field calls this one.
		virtual void visitReserved7(std::string const & name);
		virtual void visitIcon(std::string const & name, std::string & imageSet, std::string & iconId) = 0;
		virtual void visitVector(std::string const & name, Vector & value) = 0;
		// No kind of field calls this one.
		virtual void visitReserved10(std::string const & name);
		virtual void visitColor(std::string const & name, PackedArgb & value) = 0;
		virtual void visitFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> & value) = 0;
		virtual void visitFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> & value) = 0;
		virtual void visitStringSelection(std::string const & name, std::vector<CrcString> & choices, int selectedIndex) = 0;
		virtual void visitFileName(std::string const & name, std::string & dialogTitle, std::string & directory, bool flag, CrcString & value) = 0;
		virtual void visitList(std::string const & name, DataEncoder & elementTemplate, std::vector<DataEncoder> & elements) = 0;
	};

	static char const * const cms_organize;
	static char const * const cms_organizeNone;
	static char const * const cms_organizeMoveUp;
	static char const * const cms_organizeMoveDown;

	DataEncoder();
	~DataEncoder();
	DataEncoder(DataEncoder const &);
	DataEncoder & operator=(DataEncoder const &);
	DataEncoder(DataEncoder &&) noexcept;
	DataEncoder & operator=(DataEncoder &&) noexcept;

	int getNumberOfEntries() const;
	std::string const & getEntryName(int index) const;
	bool hasEntry(std::string const & name) const;
	// Calls each field's visitor operation, in order.
	void visit(Visitor & visitor) const;

	void setEntry(std::string const & name, std::shared_ptr<DataEntry> const & entry);

	void setSubEncoder(std::string const & name, DataEncoder const & value);
	void setBoolean(std::string const & name, bool value);
	void setInteger(std::string const & name, int value);
	void setFloat(std::string const & name, float value);
	void setString(std::string const & name, CrcString const & value);
	void setString(std::string const & name, std::string const & value);
	void setLongString(std::string const & name, std::string const & value);
	void setIcon(std::string const & name, std::string const & imageSet, std::string const & iconId);
	void setVector(std::string const & name, Vector const & value);
	void setColor(std::string const & name, PackedArgb value);
	// The curve is shared, not copied.
	void setFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> const & value);
	void setFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> const & value);
	// Selects the first choice equal to the selected one, or none (index -1, empty value).
	void setStringSelection(std::string const & name, std::vector<CrcString> const & choices, CrcString const & selected);
	void setFileName(std::string const & name, char const * dialogTitle, char const * directory, CrcString const & value, bool flag);

	bool getSubEncoder(std::string const & name, DataEncoder & out) const;
	bool getBoolean(std::string const & name, bool & out) const;
	bool getInteger(std::string const & name, int & out) const;
	bool getFloat(std::string const & name, float & out) const;
	// Also reads long strings, selections and file names: all hold one CrcString.
	bool getString(std::string const & name, CrcString & out) const;
	bool getString(std::string const & name, std::string & out) const;
	bool getIcon(std::string const & name, std::string & imageSet, std::string & iconId) const;
	bool getVector(std::string const & name, Vector & out) const;
	bool getColor(std::string const & name, PackedArgb & out) const;
	bool getFloatCurve(std::string const & name, std::shared_ptr<Curve<float>> & out) const;
	bool getFloatArgbCurve(std::string const & name, std::shared_ptr<Curve<FloatArgb>> & out) const;
	bool getStringSelection(std::string const & name, CrcString & out) const;
	bool getStringSelection(std::string const & name, std::string & out) const;
	bool getFileName(std::string const & name, CrcString & out) const;

	void setList(std::string const & name, DataEncoder const & elementTemplate, std::vector<DataEncoder> const & elements);
	void setStringList(std::string const & name, std::string const & elementName, std::vector<CrcString> const & values);
	void setStringList(std::string const & name, std::string const & elementName, std::vector<std::string> const & values);
	void setStringSelectionList(std::string const & name, std::string const & elementName, std::vector<CrcString> const & choices, std::vector<CrcString> const & values);
	void setFileNameList(std::string const & name, std::string const & elementName, char const * dialogTitle, char const * directory, std::vector<CrcString> const & values);

	bool getList(std::string const & name, std::vector<DataEncoder> & out) const;
	bool getStringList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const;
	bool getStringList(std::string const & name, std::string const & elementName, std::vector<std::string> & out) const;
	bool getStringSelectionList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const;
	// An element's value may hold several names separated by "|".
	bool getFileNameList(std::string const & name, std::string const & elementName, std::vector<CrcString> & out) const;

private:
	typedef std::pair<std::string, std::shared_ptr<DataEntry>> Entry;

	DataEntry const * findEntry(std::string const & name) const;
	void removeEntry(std::string const & name);

	std::vector<Entry> m_entries;
};

#endif
