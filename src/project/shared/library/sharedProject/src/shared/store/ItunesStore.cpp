#include "shared/store/ItunesStore.h"

namespace ItunesStoreNamespace
{
	ItunesStore::Implementation * ms_implementation = nullptr;
	std::string const cs_empty;
}

ItunesStore::Implementation::~Implementation() = default;

void ItunesStore::install(Implementation * const implementation)
{
	ItunesStoreNamespace::ms_implementation = implementation;
}

int ItunesStore::getProductCount()
{
	return ItunesStoreNamespace::ms_implementation ? ItunesStoreNamespace::ms_implementation->getProductCount() : 0;
}

std::string const & ItunesStore::getProductId(int const index)
{
	return ItunesStoreNamespace::ms_implementation && index >= 0 && index < ItunesStoreNamespace::ms_implementation->getProductCount() ? ItunesStoreNamespace::ms_implementation->getProductId(index) : ItunesStoreNamespace::cs_empty;
}

bool ItunesStore::isProductEnabled(int const index)
{
	return ItunesStoreNamespace::ms_implementation && index >= 0 && index < ItunesStoreNamespace::ms_implementation->getProductCount() && ItunesStoreNamespace::ms_implementation->isProductEnabled(index);
}

void ItunesStore::setPlatformProducts(PlatformProducts const & products)
{
	if (ItunesStoreNamespace::ms_implementation)
		ItunesStoreNamespace::ms_implementation->setPlatformProducts(products);
}
