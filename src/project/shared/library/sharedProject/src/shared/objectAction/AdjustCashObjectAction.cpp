/*
 * Holds a signed cash amount and a gold tracking category. It moves them between a versioned
 * chunk, the editor's DataEncoder and a one-line description. write and load mirror each other:
 * both use cms_tag with version "0001" and put the int32 before the string, so a change to one
 * needs the same change to the other. perform and validate do nothing here.
 */
#include "shared/objectAction/AdjustCashObjectAction.h"

#include "shared/core/ChunkForm.h"
#include "shared/player/GoldTrackingCategoryTable.h"

#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"

namespace AdjustCashObjectActionNamespace
{
	// Shared by write and load, so a chunk written here is entered by load under the same version.
	Tag const cms_adjustCashVersion = makeTag("0001");
	char const * const cms_cashAmountLabel = "Amount";
	char const * const cms_cashTrackingCategoryLabel = "TrackingCategory";
}

using namespace AdjustCashObjectActionNamespace;

Tag const AdjustCashObjectAction::cms_tag = makeTag("ACOA");
char const * const AdjustCashObjectAction::cms_name = "AdjustCashObjectAction";

// A new action holds amount 0 and an empty category until set, load or decodeData changes them.
AdjustCashObjectAction::AdjustCashObjectAction() :
	GameObjectAction(),
	m_amount(0),
	m_trackingCategory()
{
}

int32 AdjustCashObjectAction::getAmount() const
{
	return m_amount;
}

CrcString const & AdjustCashObjectAction::getTrackingCategory() const
{
	return m_trackingCategory;
}

void AdjustCashObjectAction::set(int32 const amount, CrcString const & trackingCategory)
{
	m_amount = amount;
	m_trackingCategory = trackingCategory;
}

void AdjustCashObjectAction::perform(Object &) const
{
}

void AdjustCashObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_adjustCashVersion);
	writer.writeInt32(m_amount, cms_cashAmountLabel);
	writer.writeString(m_trackingCategory, cms_cashTrackingCategoryLabel);
	ChunkForm::exit(writer);
}

void AdjustCashObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_adjustCashVersion);
	m_amount = reader.readInt32();
	reader.readString(m_trackingCategory);
	ChunkForm::exit(reader);
}

void AdjustCashObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	// Reading goes through a plain int, and m_amount changes only when getInteger returns true;
	// otherwise it keeps its value.
	int amount = m_amount;
	if (encoder.getInteger(cms_cashAmountLabel, amount))
		m_amount = amount;
	encoder.getStringSelection(cms_cashTrackingCategoryLabel, m_trackingCategory);
}

void AdjustCashObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	encoder.setInteger(cms_cashAmountLabel, m_amount);
	// The editor is given every category from GoldTrackingCategoryTable, with the current one
	// passed as the selection.
	encoder.setStringSelection(cms_cashTrackingCategoryLabel, GoldTrackingCategoryTable::getCategories(), m_trackingCategory);
}

std::string AdjustCashObjectAction::describe() const
{
	char buffer[1024];
	// Formats into the 1024-byte buffer: amount -50 with category "quest" gives the action name,
	// then "-50, tracking category: quest".
	return FormattedString<1024>::sprintf(buffer, "%s %d, tracking category: %s", getName(), m_amount, m_trackingCategory.getString());
}

void AdjustCashObjectAction::validate(CrcString const &, void *) const
{
}
