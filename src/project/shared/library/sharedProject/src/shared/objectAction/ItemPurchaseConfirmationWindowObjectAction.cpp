/*
 * Implements the purchase confirmation kind straight on ObjectAction, with no shape: it reads and
 * writes its own three values in one chunk, exchanges them with the editor under fixed keys and
 * checks both file names on validation. Performing does nothing here. load and write must keep the
 * same order, item template, vendor, then the platinum flag, because the values carry no names in
 * the file.
 */
#include "shared/objectAction/ItemPurchaseConfirmationWindowObjectAction.h"

#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/FileResourceExistsValidator.h"

Tag const ItemPurchaseConfirmationWindowObjectAction::cms_tag = makeTag("IPCW");
char const * const ItemPurchaseConfirmationWindowObjectAction::cms_name = "ItemPurchaseConfirmationWindowObjectAction";

void ItemPurchaseConfirmationWindowObjectAction::perform(Object &) const
{
}

void ItemPurchaseConfirmationWindowObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, makeTag("0000"));
	writer.writeString(m_itemTemplateFileName, nullptr);
	writer.writeString(m_vendorFileName, nullptr);
	// The flag goes out as one byte, 1 or 0, which load reads back with readBool.
	writer.writeInt8(m_usePlatinum ? 1 : 0, nullptr);
	ChunkForm::exit(writer);
}

void ItemPurchaseConfirmationWindowObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, makeTag("0000"));
	reader.readString(m_itemTemplateFileName);
	reader.readString(m_vendorFileName);
	m_usePlatinum = reader.readBool();
	ChunkForm::exit(reader);
}

void ItemPurchaseConfirmationWindowObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// These keys serve only the editor; the file form writes the values unnamed.
	encoder.getFileName("itemTemplateFileName", m_itemTemplateFileName);
	encoder.getFileName("vendorFileName", m_vendorFileName);
	encoder.getBoolean("usePlatinum", m_usePlatinum);
}

void ItemPurchaseConfirmationWindowObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// The titles and directories set where the editor's file pickers open: item templates under
	// "item", vendors under "vendor".
	encoder.setFileName("itemTemplateFileName", "Select ItemTemplate", "item", m_itemTemplateFileName, false);
	encoder.setFileName("vendorFileName", "Select VendorTemplate", "vendor", m_vendorFileName, false);
	encoder.setBoolean("usePlatinum", m_usePlatinum);
}

std::string ItemPurchaseConfirmationWindowObjectAction::describe() const
{
	char buffer[1024];
	// The platinum flag is left out, so two actions that differ only in currency describe
	// themselves the same.
	return FormattedString<1024>::sprintf(buffer, "%s %s %s", cms_name, m_itemTemplateFileName.getString(), m_vendorFileName.getString());
}

void ItemPurchaseConfirmationWindowObjectAction::validate(CrcString const & ownerName, void *) const
{
	// Both names are checked in turn, item template first.
	FileResourceExistsValidator::validate(m_itemTemplateFileName, ownerName);
	FileResourceExistsValidator::validate(m_vendorFileName, ownerName);
}
