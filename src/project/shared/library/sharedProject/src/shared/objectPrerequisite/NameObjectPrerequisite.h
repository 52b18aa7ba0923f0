#ifndef INCLUDED_NameObjectPrerequisite_H
#define INCLUDED_NameObjectPrerequisite_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <vector>

class DataFileReadInterface;

// The shape of the kinds that hold one name (a flag, an achievement id, a dungeon category),
// empty by default. Only version "0000" exists (any other is fatal):
//
//   chunk layout: FORM tag > CHUNK "0000": string under the kind's key
//   form layout:  FORM tag > FORM "0000" > CHUNK "DATA": string under the kind's key
//
// The editor shows a selection under the key among the kind's choices, or a file-name entry
// for a kind that names a file; the description is
// "<class name> <name>", within 126 characters for the chunk layout and 1022 for the form's.
class NameObjectPrerequisite : public ObjectPrerequisite
{
public:
	CrcString const & getNameValue() const;
	void setNameValue(CrcString const & name);

	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// Takes the selected name when the encoder holds the key.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;

protected:
	enum Layout
	{
		L_chunk,
		L_form
	};

	NameObjectPrerequisite();

	virtual Tag getTag() const = 0;
	// The chunk layout unless the kind says otherwise.
	virtual Layout getLayout() const;
	virtual char const * getKey() const = 0;
	// The value name the string is written under: the key unless the kind says otherwise.
	virtual char const * getWrittenKey() const;
	// None unless the kind offers a selection.
	virtual std::vector<CrcString> getChoices() const;

	// The file-name entry's dialog of a kind that names a file.
	struct FileEntry
	{
		char const * dialogTitle;
		char const * directory;
	};

	// Null unless the kind names a file.
	virtual FileEntry const * getFileEntry() const;
	// Warns "%s %s specifies missing <what> template %s" (owner, class name, name) when no file
	// of the name exists (an empty name counts as missing).
	void warnIfFileMissing(CrcString const & ownerName, char const * what) const;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_name;
};

#endif
