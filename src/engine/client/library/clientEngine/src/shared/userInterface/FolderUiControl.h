#ifndef INCLUDED_FolderUiControl_H
#define INCLUDED_FolderUiControl_H

#include "shared/userInterface/BoundaryUiControl.h"

// Groups controls inside a page: a boundary control whose validation insists on children.
// Its form "FLDC" holds an empty chunk "0000".
class FolderUiControl : public BoundaryUiControl
{
public:
	static Tag const cms_tag;

	static void install();

	FolderUiControl();

	Tag getTag() const override;
	void validate(CrcString const & pageName, CrcString const & domain) const override;
};

#endif
