#pragma once
// The figures on a shop that lives on a PostgreSQL server (tarvello-bench --server URI): the
// sale browser's opening, its navigation, a sale save and the sale screen's group list, each
// beside raw libpq doing the same statements on the same server in the same run; the export of
// sale beside psql's \copy; and tills saving sales at once against one till alone
// (bench/tillsfigures.h).

#include <QString>

#include "bench/measure.h"
#include "bench/shopdata.h"

namespace frame {
class Screen;
}

class QPushButton;
namespace frame {
class Screen;
}

namespace bench {

// Moves the shop of folder onto the server the URI names (an empty database) as
// 'tarvello-admin migrate --to-server' does; the folder then names the server.
void moveShopToServer(const ShopFolder& folder, const QString& uri, Report& report);

// Types a sale of item (2 at 12.5, for Customer 7) into the sale screen.
void typeSale(frame::Screen* screen, const SoldItem& item);

void runServerFigures(const ShopFolder& folder, const QString& uri, int repetitions,
                      Report& report);

// Types a sale of the item into the sale screen's boxes; saveOnScreen also saves it, as a till
// does, and requires that it was saved.
void typeSale(frame::Screen* screen, const SoldItem& item);
void saveOnScreen(frame::Screen* screen, QPushButton* save, const SoldItem& item);

}  // namespace bench
