/*
 * Registers the folder control kind with the control factory and reports its form tag. At
 * validation it warns when the folder holds no children; everything else comes from
 * BoundaryUiControl.
 */
#include "shared/userInterface/FolderUiControl.h"

#include "shared/core/ErrorReporter.h"
#include "shared/userInterface/UiControlFactory.h"

Tag const FolderUiControl::cms_tag = makeTag("FLDC");

void FolderUiControl::install()
{
	UiControlFactory::installKind<FolderUiControl>("FolderUiControl");
}

FolderUiControl::FolderUiControl() :
	BoundaryUiControl("FolderUiControl")
{
}

Tag FolderUiControl::getTag() const
{
	return cms_tag;
}

void FolderUiControl::validate(CrcString const & pageName, CrcString const &) const
{
	// This is only a warning, so an empty folder still validates.
	WARNING(getChildren().empty(), ("FolderUiControl::validate(%s): '%s' contains no children", pageName.getString(), getPath().c_str()));
}
