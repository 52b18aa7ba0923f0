#ifndef INCLUDED_FileNameObjectAction_H
#define INCLUDED_FileNameObjectAction_H

#include "shared/objectAction/NameObjectAction.h"

// The shape of the kinds that name a data file (an ability template, an ability effect
// template) and keep the name as text, never fetching it: the form and description are those
// of a name, the editor shows a file-name entry under the key, with the kind's dialog title
// and directory.
class FileNameObjectAction : public NameObjectAction
{
public:
	// Takes the file name when the encoder holds the key.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;

protected:
	// Whether a file of the name exists in any location.
	bool fileExists() const;

	virtual char const * getDialogTitle() const = 0;
	virtual char const * getDirectory() const = 0;

private:
	std::vector<CrcString> getChoices() const override;
};

#endif
