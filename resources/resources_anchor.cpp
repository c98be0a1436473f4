// Anchor source for the resource library; the resources themselves are compiled in by Qt.
