// SPDX-License-Identifier: GPL-3.0-or-later
// Label editing of element names in the family views: the new text is handed over when the
// editor commits; the view decides whether it is a change.
#pragma once

#include "framework/document_text.h"

#include <QLineEdit>
#include <functional>

class LabelDelegate : public CDocumentTextDelegate {
public:
    using Commit = std::function<void(const QModelIndex &, const QString &)>;
    LabelDelegate(Commit commit, QObject *parent)
        : CDocumentTextDelegate(parent), m_commit(std::move(commit))
    {
    }
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            m_commit(index, line->text());
    }

private:
    Commit m_commit;
};
